import { AsyncConfirmDialog } from "@/components/ui/async-confirm-dialog";
import { fullName } from "./UserAvatar";
import type { UserSummary } from "./types";

export function RemoveAssignmentDialog({
  user,
  lastComputer,
  onCancel,
  onConfirm,
}: {
  user: UserSummary;
  lastComputer: boolean;
  onCancel: () => void;
  onConfirm: () => Promise<void>;
}) {
  return (
    <AsyncConfirmDialog
      title="Remove User Assignment"
      description={`Are you sure you want to remove ${fullName(user)}'s access to this computer?`}
      confirmLabel="Remove User"
      onConfirm={onConfirm}
      onClose={onCancel}
    >
      {lastComputer && (
        <div className="rounded-md border border-yellow-400 bg-yellow-50 p-3 text-sm text-yellow-900 dark:bg-yellow-950 dark:text-yellow-100">
          <p className="font-medium">License Will Be Released</p>
          <p>This is the user's last assigned computer. Removing this assignment will release their license.</p>
        </div>
      )}
    </AsyncConfirmDialog>
  );
}
