import { toast } from "sonner";
import { AsyncConfirmDialog } from "@/components/ui/async-confirm-dialog";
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
  const remove = async () => {
    try {
      await customRolesApi.remove(role.id);
      toast.success(`${texts.toastSubject}"${role.name}" deleted successfully`);
      onDeleted();
      onClose();
    } catch (error) {
      console.error("Error deleting role:", error);
      toast.error("Failed to delete role");
    }
  };
  return (
    <AsyncConfirmDialog
      title={texts.deleteTitle}
      description={`Are you sure you want to delete the "${role.name}"${texts.deleteQuestionEnd}`}
      confirmLabel="Delete Role"
      runningLabel="Deleting..."
      onConfirm={remove}
      onClose={onClose}
    >
      <div className="text-sm">
        <p className="font-medium">Deleting this role will:</p>
        <ul className="list-disc pl-5">
          <li>{texts.deleteRemovesFrom}</li>
          <li>Delete all associated permissions</li>
          <li>Cannot be recovered once deleted</li>
        </ul>
      </div>
    </AsyncConfirmDialog>
  );
}
