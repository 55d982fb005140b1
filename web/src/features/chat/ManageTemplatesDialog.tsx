import { useEffect, useState } from "react";
import { Pencil, Plus, Trash2 } from "lucide-react";
import { toast } from "sonner";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { ADMIN_ROLES, hasRole } from "@/lib/session/types";
import { chatApi, type ChatTemplate, type TemplateFields } from "./chatApi";
import { SegmentedTabs } from "./SegmentedTabs";
import { TemplateForm } from "./TemplateForm";
import { templateFailureText } from "./templateFailure";

type TemplateTab = "my" | "public";

const TEMPLATE_TABS = [
  ["my", "My Templates"],
  ["public", "Public Templates"],
] as const;

interface Props {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** Told after every change, so the open template picker loads again. */
  onChanged: () => void;
}

function useTemplates(open: boolean, tab: TemplateTab, userUuid: string | undefined) {
  const [templates, setTemplates] = useState<ChatTemplate[]>([]);
  const [loading, setLoading] = useState(false);
  useEffect(() => {
    if (!open) return;
    let current = true;
    setLoading(true);
    (tab === "my" ? chatApi.getUserTemplates(userUuid ?? "") : chatApi.getPublicTemplates())
      .then((list) => current && setTemplates(list ?? []))
      .catch((error) => {
        console.error("Error loading templates:", error);
        if (current) toast.error("Failed to load templates");
      })
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [open, tab, userUuid]);
  return { templates, setTemplates, loading };
}

export function ManageTemplatesDialog({ open, onOpenChange, onChanged }: Props) {
  const user = useSessionSelector((auth) => auth.user);
  const [tab, setTab] = useState<TemplateTab>("my");
  const { templates, setTemplates, loading } = useTemplates(open, tab, user?.uuid);
  const [editing, setEditing] = useState<number | null>(null);
  const [creating, setCreating] = useState(false);
  const [deleting, setDeleting] = useState<ChatTemplate | null>(null);
  const [busy, setBusy] = useState(false);
  const mayChange = tab === "my" || hasRole(user?.role, ADMIN_ROLES);

  const save = async (template: ChatTemplate, fields: TemplateFields) => {
    setBusy(true);
    try {
      await chatApi.updateTemplate(template.id, fields);
      toast.success("Template updated successfully");
      setEditing(null);
      onChanged();
      if (!template.is_public && fields.is_public) setTab("public");
      else setTemplates((list) => list.map((known) => (known.id === template.id ? { ...known, ...fields } : known)));
    } catch (error) {
      console.error("Error updating template:", error);
      toast.error(templateFailureText(error, "Failed to update template"));
    } finally {
      setBusy(false);
    }
  };

  const create = async (fields: TemplateFields) => {
    setBusy(true);
    try {
      const created = await chatApi.createTemplate(fields);
      toast.success("Template created successfully");
      setCreating(false);
      onChanged();
      const createdTab: TemplateTab = created.is_public ? "public" : "my";
      if (createdTab === tab) setTemplates((list) => [created, ...list]);
      else setTab(createdTab);
    } catch (error) {
      console.error("Error creating template:", error);
      toast.error(templateFailureText(error, "Failed to create template"));
    } finally {
      setBusy(false);
    }
  };

  const remove = async (template: ChatTemplate) => {
    try {
      await chatApi.deleteTemplate(template.id);
      toast.success("Template deleted successfully");
      setTemplates((list) => list.filter((known) => known.id !== template.id));
      onChanged();
    } catch (error) {
      console.error("Error deleting template:", error);
      toast.error("Failed to delete template");
    }
  };

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className="max-w-2xl">
        <DialogHeader>
          <DialogTitle>Manage Templates</DialogTitle>
          <DialogDescription>Create, edit, or delete message templates for quick responses.</DialogDescription>
        </DialogHeader>
        <div className="flex items-center justify-between gap-2">
          <SegmentedTabs value={tab} tabs={TEMPLATE_TABS} onChange={setTab} />
          <Button size="sm" onClick={() => setCreating(true)}>
            <Plus aria-hidden /> New Template
          </Button>
        </div>
        <div className="max-h-96 overflow-y-auto">
          {loading ? (
            <Spinner className="mx-auto" />
          ) : templates.length === 0 ? (
            <p className="py-6 text-center text-sm text-muted-foreground">No templates found</p>
          ) : (
            <ul className="flex flex-col gap-2">
              {templates.map((template) => (
                <li key={template.id} data-testid="template-row" className="rounded-md border p-3">
                  {editing === template.id ? (
                    <TemplateForm
                      initial={{ shortcut: template.shortcut, message: template.message, is_public: template.is_public }}
                      lockPublic={template.is_public}
                      publicLabel="Public"
                      submitText="Save"
                      busy={busy}
                      onSubmit={(fields) => void save(template, fields)}
                      onCancel={() => setEditing(null)}
                    />
                  ) : (
                    <div className="flex items-start gap-2">
                      <div className="flex min-w-0 flex-1 flex-col gap-1">
                        <span className="flex items-center gap-2 font-medium">
                          !{template.shortcut}
                          {template.is_public && <Badge className="text-[10px]">Public</Badge>}
                        </span>
                        <span className="text-sm text-muted-foreground">{template.message}</span>
                      </div>
                      {mayChange && (
                        <>
                          <Button size="icon" variant="ghost" aria-label="Edit template" onClick={() => setEditing(template.id)}>
                            <Pencil aria-hidden />
                          </Button>
                          <Button size="icon" variant="ghost" aria-label="Delete template" onClick={() => setDeleting(template)}>
                            <Trash2 aria-hidden />
                          </Button>
                        </>
                      )}
                    </div>
                  )}
                </li>
              ))}
            </ul>
          )}
        </div>
        <div className="flex justify-end">
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Close
          </Button>
        </div>
      </DialogContent>

      <Dialog open={creating} onOpenChange={setCreating}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>Create New Template</DialogTitle>
            <DialogDescription>Create a new message template for quick responses.</DialogDescription>
          </DialogHeader>
          <TemplateForm
            initial={{ shortcut: "", message: "", is_public: tab === "public" }}
            lockPublic={false}
            publicLabel="Public?"
            submitText="Create"
            busy={busy}
            onSubmit={(fields) => void create(fields)}
            onCancel={() => setCreating(false)}
          />
        </DialogContent>
      </Dialog>

      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(next) => !next && setDeleting(null)}
        title="Delete Template"
        description="Are you sure you want to delete this template? This action cannot be undone."
        confirmText="Delete"
        onConfirm={() => deleting && void remove(deleting)}
      >
        {deleting && (
          <div className="rounded-md border p-3 text-sm">
            <p className="flex items-center gap-2">
              Shortcut: {deleting.shortcut}
              {deleting.is_public && <Badge className="text-[10px]">Public</Badge>}
            </p>
            <p className="text-muted-foreground">{deleting.message}</p>
          </div>
        )}
      </ConfirmDialog>
    </Dialog>
  );
}
