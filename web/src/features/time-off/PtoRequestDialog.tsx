import { useState } from "react";
import { toast } from "sonner";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { messageOf } from "@/lib/api/conventions";
import { ptoService } from "./ptoService";
import { toRequestBody } from "./ptoRequestBody";
import { PtoRequestForm } from "./PtoRequestForm";
import type { PtoFormValues } from "./ptoRequestSchema";

export interface PtoRequestDialogProps {
  defaultValues?: Partial<PtoFormValues>;
  title?: string;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  editMode?: boolean;
  requestId?: string;
  onDataChanged?: () => void;
  onSubmit?: (values: PtoFormValues) => Promise<void>;
}

export function PtoRequestDialog(props: PtoRequestDialogProps) {
  const { defaultValues, title = "Submit PTO Request", editMode, requestId, onDataChanged, onSubmit } = props;
  const [ownOpen, setOwnOpen] = useState(false);
  const [submitting, setSubmitting] = useState(false);
  const open = props.open ?? ownOpen;
  const setOpen = props.onOpenChange ?? setOwnOpen;

  async function create(values: PtoFormValues) {
    const answer = await ptoService.createPTORequest({ ...toRequestBody(values), metadata: {} });
    if (!answer.success) {
      toast.error("Failed to create PTO request", { description: answer.message });
      return;
    }
    toast.success("PTO request created successfully!", { description: answer.message });
    onDataChanged?.();
    setOpen(false);
  }

  async function submit(values: PtoFormValues) {
    setSubmitting(true);
    try {
      if (onSubmit) {
        await onSubmit(values);
        setOpen(false);
      } else {
        await create(values);
      }
    } catch (error) {
      if (!onSubmit) toast.error("Error creating PTO request", { description: messageOf(error, "An unexpected error occurred") });
    } finally {
      setSubmitting(false);
    }
  }

  return (
    <Dialog open={open} onOpenChange={setOpen}>
      <DialogContent className="max-h-[90vh] overflow-y-auto sm:max-w-2xl">
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription className="sr-only">{title}</DialogDescription>
        </DialogHeader>
        {open && (
          <PtoRequestForm
            defaultValues={defaultValues}
            editMode={editMode}
            requestId={requestId}
            isSubmitting={submitting}
            onSubmit={submit}
            onCancel={() => setOpen(false)}
          />
        )}
      </DialogContent>
    </Dialog>
  );
}
