import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { fullName } from "./UserAvatar";
import type { UserSummary } from "./types";

export function RemoveAssignmentDialog({
  user,
  lastComputer,
  onCancel,
  onConfirm,
}: {
  user: UserSummary | null;
  lastComputer: boolean;
  onCancel: () => void;
  onConfirm: () => void;
}) {
  return (
    <Dialog open={user !== null} onOpenChange={(open) => !open && onCancel()}>
      {user && (
        <DialogContent>
          <DialogHeader>
            <DialogTitle>Remove User Assignment</DialogTitle>
            <DialogDescription>{`Are you sure you want to remove ${fullName(user)}'s access to this computer?`}</DialogDescription>
          </DialogHeader>
          {lastComputer && (
            <div className="rounded-md border border-yellow-400 bg-yellow-50 p-3 text-sm text-yellow-900 dark:bg-yellow-950 dark:text-yellow-100">
              <p className="font-medium">License Will Be Released</p>
              <p>This is the user's last assigned computer. Removing this assignment will release their license.</p>
            </div>
          )}
          <DialogFooter>
            <Button variant="outline" onClick={onCancel}>
              Cancel
            </Button>
            <Button variant="destructive" onClick={onConfirm}>
              Remove User
            </Button>
          </DialogFooter>
        </DialogContent>
      )}
    </Dialog>
  );
}
