import { AlertTriangle } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { fullName } from "./UserAvatar";
import type { RemoteUser } from "./types";

export function LicenseRequiredDialog({
  user,
  onCancel,
  onProceed,
}: {
  user: RemoteUser | null;
  onCancel: () => void;
  onProceed: () => void;
}) {
  return (
    <Dialog open={user !== null} onOpenChange={(open) => !open && onCancel()}>
      {user && (
        <DialogContent>
          <DialogHeader>
            <DialogTitle>License Required</DialogTitle>
            <DialogDescription>
              {`${fullName(user)} doesn't have an active remote access license.`}
              {" Assigning them to a computer will activate a new monthly license."}
            </DialogDescription>
          </DialogHeader>
          <p className="flex items-center gap-2 rounded-md border border-orange-400 bg-orange-50 p-3 text-sm text-orange-900 dark:bg-orange-950 dark:text-orange-100">
            <AlertTriangle className="size-4" aria-hidden />
            Monthly License Fee Applies
          </p>
          <DialogFooter>
            <Button variant="outline" onClick={onCancel}>
              Cancel
            </Button>
            <Button onClick={onProceed}>Proceed with Assignment</Button>
          </DialogFooter>
        </DialogContent>
      )}
    </Dialog>
  );
}
