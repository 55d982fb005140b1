import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { customRolesApi } from "./customRolesApi";
import { messageOr } from "./requestError";
import { roleFieldsSchema } from "./roleFieldsSchema";
import type { RoleDialogProps } from "./roleTexts";
import type { CustomRole } from "./types";

/** Create (no role given) or edit a custom role's name and description. */
export function RoleFormDialog({ roleType, texts, role, onClose, onSaved }: RoleDialogProps<CustomRole | null>) {
  const [name, setName] = useState(role?.name ?? "");
  const [description, setDescription] = useState(role?.description ?? "");
  const [problem, setProblem] = useState<string | null>(null);
  const [running, setRunning] = useState(false);
  const editing = role !== null;

  const submit = async () => {
    const parsed = roleFieldsSchema.safeParse({ name, description });
    if (!parsed.success) {
      setProblem(parsed.error.issues[0]?.message ?? "Role name is required");
      return;
    }
    setRunning(true);
    try {
      if (editing) await customRolesApi.update(role.id, parsed.data, roleType);
      else await customRolesApi.create(parsed.data, roleType);
      toast.success(`${texts.toastSubject}"${parsed.data.name}" ${editing ? "updated" : "created"} successfully`);
      onSaved();
      onClose();
    } catch (error) {
      console.error("Error saving role:", error);
      toast.error(messageOr(error, editing ? "Failed to update role" : "Failed to create role"));
    } finally {
      setRunning(false);
    }
  };

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{editing ? texts.editTitle : texts.createButton}</DialogTitle>
          <DialogDescription>{editing ? texts.editDescription : texts.createDescription}</DialogDescription>
        </DialogHeader>
        <form
          className="grid gap-3"
          onSubmit={(event) => {
            event.preventDefault();
            void submit();
          }}
        >
          <Label>
            Role Name
            <Input placeholder={texts.namePlaceholder} value={name} onChange={(event) => setName(event.target.value)} />
          </Label>
          {problem && <p className="text-sm text-destructive">{problem}</p>}
          <Label>
            Description
            <textarea
              rows={3}
              className="w-full rounded-md border bg-transparent px-3 py-2 text-sm"
              placeholder={texts.descriptionPlaceholder}
              value={description}
              onChange={(event) => setDescription(event.target.value)}
            />
          </Label>
          <DialogFooter>
            <Button type="button" variant="outline" onClick={onClose}>
              Cancel
            </Button>
            <Button type="submit" disabled={running || (!editing && !name)}>
              {editing ? (running ? "Saving..." : "Save Changes") : running ? "Creating..." : texts.createSubmit}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
