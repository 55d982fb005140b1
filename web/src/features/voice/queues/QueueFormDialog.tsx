import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { voiceApi } from "../voiceApi";
import { failureMessage } from "../shared/formats";
import { missingRequired, queueBody, queueFormErrors, type QueueFormValues } from "./queueForm";
import { QueueFormFields } from "./QueueFormFields";

/** What the dialog edits: a new queue, or a stored one by its name. */
export type QueueFormTarget = { mode: "create"; values: QueueFormValues } | { mode: "update"; name: string; values: QueueFormValues };

export function QueueFormDialog({
  target,
  onClose,
  onSaved,
}: {
  target: QueueFormTarget | null;
  onClose: () => void;
  onSaved: () => void;
}) {
  return (
    <Dialog open={target !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-3xl overflow-y-auto">
        {target && <QueueForm key={target.mode === "update" ? target.name : "new"} target={target} onClose={onClose} onSaved={onSaved} />}
      </DialogContent>
    </Dialog>
  );
}

function QueueForm({ target, onClose, onSaved }: { target: QueueFormTarget; onClose: () => void; onSaved: () => void }) {
  const [values, setValues] = useState(target.values);
  const [errors, setErrors] = useState<Partial<Record<string, string>>>({});
  const [saving, setSaving] = useState(false);
  const creating = target.mode === "create";

  const save = async () => {
    const missing = missingRequired(values, target.mode);
    if (missing) {
      toast.error(missing);
      return;
    }
    const fieldErrors = queueFormErrors(values);
    setErrors(fieldErrors);
    if (Object.keys(fieldErrors).length > 0) return;
    setSaving(true);
    try {
      if (target.mode === "create") await voiceApi.createQueueV2(queueBody(values, "create"));
      else await voiceApi.updateQueueV2(target.name, queueBody(values, "update"));
      toast.success(creating ? "Queue created successfully" : "Queue updated successfully");
      onClose();
      onSaved();
    } catch (error) {
      toast.error(`${creating ? "Failed to create queue" : "Failed to update queue"}: ${failureMessage(error)}`);
    } finally {
      setSaving(false);
    }
  };

  return (
    <>
      <DialogHeader>
        <DialogTitle>{creating ? "Create New Queue" : "Edit Queue"}</DialogTitle>
        <DialogDescription>{creating ? "Configure a new call queue" : "Update queue configuration"}</DialogDescription>
      </DialogHeader>
      <QueueFormFields
        values={values}
        errors={errors}
        editing={!creating}
        onChange={(changes) => setValues((current) => ({ ...current, ...changes }))}
      />
      <DialogFooter>
        <Button variant="outline" onClick={onClose}>
          Cancel
        </Button>
        <Button onClick={() => void save()} disabled={saving}>
          {saving ? "Saving..." : creating ? "Create Queue" : "Save Changes"}
        </Button>
      </DialogFooter>
    </>
  );
}
