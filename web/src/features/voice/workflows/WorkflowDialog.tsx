import { useState } from "react";
import { Maximize2, RefreshCw } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Badge } from "@/components/ui/badge";
import { Switch } from "@/components/ui/switch";
import { Textarea } from "@/components/ui/textarea";
import { MonacoJsonEditor } from "./MonacoJsonEditor";
import { definitionState } from "./workflowRules";

export interface WorkflowForm {
  name: string;
  description: string;
  version: string;
  definition: string;
  autoSync: boolean;
}

export const NEW_WORKFLOW_FORM: WorkflowForm = { name: "", description: "", version: "1.0", definition: "{}", autoSync: false };

interface Props {
  mode: "create" | "edit" | null;
  form: WorkflowForm;
  onChange: (changes: Partial<WorkflowForm>) => void;
  onClose: () => void;
  onSave: () => void;
  saving: boolean;
  onSync: () => void;
  syncing: boolean;
}

/** The create and edit dialogs of a second-generation workflow; both edit one shared form. */
export function WorkflowDialog({ mode, form, onChange, onClose, onSave, saving, onSync, syncing }: Props) {
  const [fullWindow, setFullWindow] = useState(false);
  const state = definitionState(form.definition);
  const creating = mode === "create";
  return (
    <>
      <Dialog open={mode !== null && !fullWindow} onOpenChange={(open) => !open && onClose()}>
        <DialogContent className="max-h-[95vh] max-w-4xl overflow-y-auto">
          <DialogHeader>
            <DialogTitle>{creating ? "Create New Workflow" : "Edit Workflow"}</DialogTitle>
            <DialogDescription>
              {creating ? "Create a new workflow with a JSON definition" : "Update the workflow definition"}
            </DialogDescription>
          </DialogHeader>
          <div className="grid gap-3 sm:grid-cols-2">
            <div className="grid gap-1">
              <Label htmlFor="workflow-v2-name">Name *</Label>
              <Input
                id="workflow-v2-name"
                placeholder="Enter workflow name"
                value={form.name}
                onChange={(event) => onChange({ name: event.target.value })}
              />
            </div>
            <div className="grid gap-1">
              <Label htmlFor="workflow-v2-version">Version</Label>
              <Input
                id="workflow-v2-version"
                placeholder="e.g., 1.0"
                value={form.version}
                onChange={(event) => onChange({ version: event.target.value })}
              />
            </div>
            <div className="grid gap-1 sm:col-span-2">
              <Label htmlFor="workflow-v2-description">Description</Label>
              <Textarea
                id="workflow-v2-description"
                rows={3}
                placeholder="Enter workflow description"
                value={form.description}
                onChange={(event) => onChange({ description: event.target.value })}
              />
            </div>
          </div>
          <div className="flex flex-wrap items-center gap-3 text-sm">
            <label className="flex items-center gap-2">
              <Switch aria-label="Auto-sync holidays" checked={form.autoSync} onCheckedChange={(on) => onChange({ autoSync: on })} />
              Auto-sync holidays
            </label>
            {form.autoSync && <Badge>Enabled</Badge>}
            {form.autoSync && !state.holidays && <span className="text-muted-foreground">(No holiday conditions found)</span>}
            {!creating && state.holidays && (
              <Button size="sm" variant="outline" disabled={syncing} onClick={onSync}>
                <RefreshCw className={syncing ? "animate-spin" : undefined} aria-hidden /> Sync Holidays Now
              </Button>
            )}
          </div>
          <div className="grid gap-1">
            <div className="flex items-center justify-between">
              <Label>Workflow Definition (JSON)</Label>
              <Button size="sm" variant="ghost" aria-label="Fullscreen" title="Fullscreen" onClick={() => setFullWindow(true)}>
                <Maximize2 aria-hidden />
              </Button>
            </div>
            <MonacoJsonEditor value={form.definition} onChange={(definition) => onChange({ definition })} className="h-96" />
          </div>
          <DialogFooter>
            <Button variant="outline" onClick={onClose}>
              Cancel
            </Button>
            <Button disabled={saving || !state.valid} onClick={onSave}>
              {creating ? (saving ? "Creating..." : "Create Workflow") : saving ? "Saving..." : "Save Changes"}
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
      <Dialog open={mode !== null && fullWindow} onOpenChange={(open) => !open && setFullWindow(false)}>
        <DialogContent className="flex h-[95vh] w-[95vw] max-w-none flex-col">
          <DialogHeader className="flex-row items-center justify-between">
            <DialogTitle>Edit Workflow Definition (JSON)</DialogTitle>
            <Button size="sm" variant="outline" className="mr-8" onClick={() => setFullWindow(false)}>
              Exit Fullscreen
            </Button>
          </DialogHeader>
          <DialogDescription className="sr-only">The workflow definition in a larger editor</DialogDescription>
          <MonacoJsonEditor value={form.definition} onChange={(definition) => onChange({ definition })} className="min-h-0 flex-1" />
        </DialogContent>
      </Dialog>
    </>
  );
}
