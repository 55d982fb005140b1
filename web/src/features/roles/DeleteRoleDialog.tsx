import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { customRolesApi } from "./customRolesApi";
import type { RoleTexts } from "./roleTexts";
import type { CustomRole } from "./types";

export function DeleteRoleDialog({
  texts,
  role,
  onClose,
  onDeleted,
}: {
  texts: RoleTexts;
  role: CustomRole;
  onClose: () => void;
  onDeleted: () => void;
}) {
  const [running, setRunning] = useState(false);
  const remove = async () => {
    setRunning(true);
    try {
      await customRolesApi.remove(role.id);
      toast.success(`${texts.toastSubject}"${role.name}" deleted successfully`);
      onDeleted();
      onClose();
    } catch (error) {
      console.error("Error deleting role:", error);
      toast.error("Failed to delete role");
    } finally {
      setRunning(false);
    }
  };
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{texts.deleteTitle}</DialogTitle>
          <DialogDescription>{`Are you sure you want to delete the "${role.name}"${texts.deleteQuestionEnd}`}</DialogDescription>
        </DialogHeader>
        <div className="text-sm">
          <p className="font-medium">Deleting this role will:</p>
          <ul className="list-disc pl-5">
            <li>{texts.deleteRemovesFrom}</li>
            <li>Delete all associated permissions</li>
            <li>Cannot be recovered once deleted</li>
          </ul>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button variant="destructive" disabled={running} onClick={() => void remove()}>
            {running ? "Deleting..." : "Delete Role"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
