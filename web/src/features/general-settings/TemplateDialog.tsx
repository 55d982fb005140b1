import { useState } from "react";
import { useForm } from "react-hook-form";
import { zodResolver } from "@hookform/resolvers/zod";
import { toast } from "sonner";
import { notificationApi } from "@/features/notifications";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Textarea } from "@/components/ui/textarea";
import {
  EMPTY_TEMPLATE,
  nameTaken,
  needsNameCheck,
  TEMPLATE_PRIORITIES,
  TEMPLATE_TYPES,
  templateSchema,
  type TemplateValues,
} from "./templateSchema";

export type Template = Awaited<ReturnType<typeof notificationApi.getNotificationTemplates>>["templates"][number];

const capital = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);
const selectLook = "h-9 w-full rounded-md border bg-background px-3 text-sm";

interface TemplateDialogProps {
  template: Template | null;
  onClose: () => void;
  onSaved: () => void;
}

async function nameIsTaken(name: string, ownId?: number): Promise<boolean> {
  try {
    const { templates } = await notificationApi.getNotificationTemplates({ page: 1, pageSize: 100 });
    return nameTaken(name, templates, ownId);
  } catch {
    // A failed check lets the save go on.
    return false;
  }
}

export function TemplateDialog({ template, onClose, onSaved }: TemplateDialogProps) {
  const editing = template !== null;
  const [checking, setChecking] = useState(false);
  const form = useForm<TemplateValues>({
    resolver: zodResolver(templateSchema),
    defaultValues: template
      ? {
          name: template.name,
          title: template.title,
          message: template.message,
          type: template.type as TemplateValues["type"],
          priority: template.priority as TemplateValues["priority"],
        }
      : EMPTY_TEMPLATE,
  });
  const { errors, isSubmitting } = form.formState;

  const submit = form.handleSubmit(async (values) => {
    if (needsNameCheck(values.name, template?.name)) {
      setChecking(true);
      const taken = await nameIsTaken(values.name, template?.id);
      setChecking(false);
      if (taken) {
        form.setError("name", { message: "A template with this name already exists" });
        return;
      }
    }
    try {
      const answer = (
        editing
          ? await notificationApi.updateNotificationTemplate(template.id, values)
          : await notificationApi.createNotificationTemplate(values)
      ) as { success?: boolean; message?: string };
      if (answer.success) {
        toast.success(answer.message);
        if (!editing) form.reset(EMPTY_TEMPLATE);
        onClose();
        onSaved();
      } else {
        toast.error(answer.message);
      }
    } catch {
      toast.error(editing ? "Failed to update template" : "Failed to create template");
    }
  });

  const error = (field: keyof TemplateValues) => errors[field] && <p className="text-sm text-destructive">{errors[field]?.message}</p>;
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{editing ? "Edit Notification Template" : "Create Notification Template"}</DialogTitle>
          <DialogDescription>
            {editing
              ? "Update the notification template details."
              : "Create a new notification template that can be reused for sending notifications."}
          </DialogDescription>
        </DialogHeader>
        <form noValidate className="space-y-3" onSubmit={(event) => void submit(event)}>
          <div className="space-y-1.5">
            <Label htmlFor="template-name">Template Name *</Label>
            <Input id="template-name" placeholder="Enter template name" {...form.register("name")} />
            {checking && <p className="text-xs text-muted-foreground">Checking name availability...</p>}
            {error("name")}
          </div>
          <div className="space-y-1.5">
            <Label htmlFor="template-title">Notification Title *</Label>
            <Input id="template-title" placeholder="Enter notification title" {...form.register("title")} />
            {error("title")}
          </div>
          <div className="space-y-1.5">
            <Label htmlFor="template-message">Message *</Label>
            <Textarea
              id="template-message"
              placeholder="Enter notification message (you can use variables like {variable_name})"
              {...form.register("message")}
            />
            {error("message")}
          </div>
          <div className="grid grid-cols-2 gap-3">
            <div className="space-y-1.5">
              <Label htmlFor="template-type">Type *</Label>
              <select id="template-type" className={selectLook} {...form.register("type")}>
                {TEMPLATE_TYPES.map((type) => (
                  <option key={type} value={type}>
                    {capital(type)}
                  </option>
                ))}
              </select>
              {error("type")}
            </div>
            <div className="space-y-1.5">
              <Label htmlFor="template-priority">Priority *</Label>
              <select id="template-priority" className={selectLook} {...form.register("priority")}>
                {TEMPLATE_PRIORITIES.map((priority) => (
                  <option key={priority} value={priority}>
                    {capital(priority)}
                  </option>
                ))}
              </select>
              {error("priority")}
            </div>
          </div>
          <DialogFooter>
            <Button type="button" variant="outline" onClick={onClose}>
              Cancel
            </Button>
            <Button type="submit" disabled={isSubmitting || checking}>
              {editing ? "Update Template" : "Create Template"}
            </Button>
          </DialogFooter>
        </form>
      </DialogContent>
    </Dialog>
  );
}
