import { AlertTriangle } from "lucide-react";
import { AsyncConfirmDialog } from "@/components/ui/async-confirm-dialog";
import { fullName } from "./UserAvatar";
import type { RemoteUser } from "./types";

export function LicenseRequiredDialog({
  user,
  onCancel,
  onProceed,
}: {
  user: RemoteUser;
  onCancel: () => void;
  onProceed: () => Promise<void>;
}) {
  return (
    <AsyncConfirmDialog
      title="License Required"
      description={`${fullName(user)} doesn't have an active remote access license. Assigning them to a computer will activate a new monthly license.`}
      confirmLabel="Proceed with Assignment"
      destructive={false}
      onConfirm={onProceed}
      onClose={onCancel}
    >
      <p className="flex items-center gap-2 rounded-md border border-orange-400 bg-orange-50 p-3 text-sm text-orange-900 dark:bg-orange-950 dark:text-orange-100">
        <AlertTriangle className="size-4" aria-hidden />
        Monthly License Fee Applies
      </p>
    </AsyncConfirmDialog>
  );
}
