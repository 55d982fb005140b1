import { useEffect } from "react";
import { Controller, useForm } from "react-hook-form";
import { zodResolver } from "@hookform/resolvers/zod";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { chatQueueApi, type ChatQueue } from "./chatQueueApi";
import { failureText } from "./failureText";
import { EMPTY_QUEUE, queueSchema, type QueueValues } from "./queueSchema";
import { SettingSwitch } from "./SettingSwitch";

interface Props {
  open: boolean;
  /** The queue being edited; none creates one. */
  queue: ChatQueue | null;
  onOpenChange: (open: boolean) => void;
  onSaved: () => void;
}

export function QueueFormDialog({ open, queue, onOpenChange, onSaved }: Props) {
  const editing = queue !== null;
  const lockedDefault = editing && queue.is_default;
  const form = useForm<QueueValues>({ resolver: zodResolver(queueSchema), defaultValues: EMPTY_QUEUE });
  const { register, handleSubmit, control, reset, formState } = form;

  useEffect(() => {
    if (open) {
      reset(
        queue
          ? { name: queue.name, description: queue.description ?? "", is_default: queue.is_default, show_in_widget: queue.show_in_widget }
          : EMPTY_QUEUE,
      );
    }
  }, [open, queue, reset]);

  const save = handleSubmit(async (values) => {
    try {
      if (queue) await chatQueueApi.updateChatQueue(queue.id, values);
      else await chatQueueApi.createChatQueue(values);
      toast.success(queue ? "Queue updated successfully" : "Queue created successfully");
      onOpenChange(false);
      onSaved();
    } catch (error) {
      console.error("Error saving queue:", error);
      toast.error(failureText(error, queue ? "Failed to update queue" : "Failed to create queue"));
    }
  });

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{editing ? "Edit Queue" : "Create New Queue"}</DialogTitle>
          <DialogDescription>{editing ? "Update queue settings" : "Create a new chat queue for routing"}</DialogDescription>
        </DialogHeader>
        <form onSubmit={(event) => void save(event)} className="flex flex-col gap-4">
          <div className="flex flex-col gap-1">
            <Label htmlFor="queue-name">Name *</Label>
            <Input id="queue-name" placeholder="e.g., Sales, Support, Billing" {...register("name")} />
            {formState.errors.name && <p className="text-xs text-destructive">{formState.errors.name.message}</p>}
          </div>
          <div className="flex flex-col gap-1">
            <Label htmlFor="queue-description">Description</Label>
            <textarea
              id="queue-description"
              rows={2}
              placeholder="Optional description for this queue"
              className="rounded-md border bg-transparent px-3 py-2 text-sm"
              {...register("description")}
            />
          </div>
          <Controller
            control={control}
            name="is_default"
            render={({ field }) => (
              <SettingSwitch
                id="queue-default"
                label="Default Queue"
                checked={field.value}
                disabled={lockedDefault}
                onChange={field.onChange}
                note={
                  lockedDefault
                    ? "Deselecting the default queue is not allowed. Assign another queue as default first."
                    : "Chats with no queue assignment use this queue."
                }
              />
            )}
          />
          <Controller
            control={control}
            name="show_in_widget"
            render={({ field }) => (
              <SettingSwitch
                id="queue-widget"
                label="Widget"
                checked={field.value}
                onChange={field.onChange}
                note="Show this queue as an option in the chat widget. Guests only see a selector when multiple queues are enabled."
              />
            )}
          />
          <DialogFooter>
            <Button type="button" variant="outline" onClick={() => onOpenChange(false)}>
              Cancel
            </Button>
            <Button type="submit" disabled={formState.isSubmitting}>
              {formState.isSubmitting ? "Saving..." : editing ? "Save Changes" : "Create Queue"}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
