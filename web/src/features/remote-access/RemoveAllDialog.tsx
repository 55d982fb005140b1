import { toast } from "sonner";
import { AsyncConfirmDialog } from "@/components/ui/async-confirm-dialog";
import { remoteAccessApi } from "./remoteAccessApi";

function Figure({ value, label }: { value: number; label: string }) {
  return (
    <div className="rounded-md border p-2">
      <div className="text-2xl font-semibold">{value}</div>
      <div className="text-xs">{label}</div>
    </div>
  );
}

export function RemoveAllDialog({
  activeLicenses,
  computers,
  onClose,
  onDone,
}: {
  activeLicenses: number;
  computers: number;
  onClose: () => void;
  onDone: () => void;
}) {
  const confirm = async () => {
    try {
      const { removed, devices_processed } = await remoteAccessApi.removeAllUsers();
      toast.success(`Successfully removed ${removed} users from ${devices_processed} devices`);
      onDone();
      onClose();
    } catch (error) {
      console.error("Error removing all users:", error);
      toast.error("Failed to remove all users");
    }
  };
  return (
    <AsyncConfirmDialog
      title="Remove All Licenses"
      description={
        <>
          This will remove <strong>all users</strong> from <strong>all computers</strong> for your company.
        </>
      }
      confirmLabel="Remove All Licenses"
      runningLabel="Processing..."
      onConfirm={confirm}
      onClose={onClose}
    >
      <div className="grid grid-cols-2 gap-2 text-center">
        <Figure value={activeLicenses} label="Active Licenses" />
        <Figure value={computers} label="Computers" />
      </div>
      <p className="text-sm">All licenses will be released and made available for reassignment.</p>
      <p className="rounded-md border border-red-400 bg-red-50 p-3 text-sm text-red-900 dark:bg-red-950 dark:text-red-100">
        <strong>Warning:</strong> This action cannot be undone. Make sure you have a backup of your current assignments if needed.
      </p>
    </AsyncConfirmDialog>
  );
}
