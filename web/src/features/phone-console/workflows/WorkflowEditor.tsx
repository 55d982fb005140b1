import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { RefreshCw } from "lucide-react";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
} from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Card, CardContent } from "@/components/ui/card";
import { Label } from "@/components/ui/label";
import { TextField } from "../shared/TextField";
import { Badge } from "@/components/ui/badge";
import { Switch } from "@/components/ui/switch";
import { voiceApi } from "@/features/voice";
import { JsonEditor } from "../json-editor/JsonEditor";
import { holidayStateOf, NEW_WORKFLOW_DEFINITION } from "./workflowDefinition";
import { EditorHeader, EditToggle } from "../shared/EditorHeader";
import { EditorNotice } from "../shared/EditorNotice";

interface Props {
  workflowId: number | null;
  onBack: () => void;
  onCreated: (id: number | string) => void;
}

interface Loaded {
  name: string;
  isDefault: boolean;
  autoSync: boolean;
  definition: string;
}

const NEW_WORKFLOW: Loaded = { name: "", isDefault: false, autoSync: false, definition: NEW_WORKFLOW_DEFINITION };

/** The first-generation workflow editor: name, default and auto-sync switches, and the definition as JSON. */
export function WorkflowEditor({ workflowId, onBack, onCreated }: Props) {
  const creating = workflowId === null;
  const [saved, setSaved] = useState<Loaded | null>(creating ? NEW_WORKFLOW : null);
  const [form, setForm] = useState<Loaded>(NEW_WORKFLOW);
  const [loading, setLoading] = useState(!creating);
  const [editing, setEditing] = useState(creating);
  const [valid, setValid] = useState(true);
  const [holidays, setHolidays] = useState<boolean | undefined>(creating ? false : undefined);
  const [confirmDefault, setConfirmDefault] = useState(false);
  const [saving, setSaving] = useState(false);
  const [syncing, setSyncing] = useState(false);

  const checkHolidays = useCallback(async (id: number) => {
    try {
      const answer = await voiceApi.getWorkflowHolidayNodes(id);
      if (answer.success) setHolidays(Boolean(answer.data?.has_holiday_conditions));
    } catch (error) {
      console.error("Error checking holiday conditions:", error);
    }
  }, []);

  const load = useCallback(
    async (id: number) => {
      setLoading(true);
      try {
        const workflow = await voiceApi.getWorkflow(id);
        const loaded = workflow
          ? {
              name: workflow.name,
              isDefault: Boolean(workflow.is_default),
              autoSync: Boolean(workflow.auto_sync_holidays),
              definition: JSON.stringify(workflow.definition ?? {}, null, 2),
            }
          : null;
        setSaved(loaded);
        if (loaded) setForm(loaded);
      } catch {
        toast.error("Error loading workflow. Please try again.");
      } finally {
        setLoading(false);
      }
      await checkHolidays(id);
    },
    [checkHolidays],
  );

  useEffect(() => {
    if (workflowId !== null) void load(workflowId);
  }, [workflowId, load]);

  const changeDefinition = (text: string) => {
    setForm((current) => ({ ...current, definition: text }));
    const state = holidayStateOf(text);
    if (state !== undefined) setHolidays(state);
  };

  const storedDefault = !creating && Boolean(saved?.isDefault);
  const changeDefault = (on: boolean) => {
    if (on && !form.isDefault) setConfirmDefault(true);
    else if (!on && storedDefault) toast.error("Cannot remove default status from an existing default workflow");
    else setForm((current) => ({ ...current, isDefault: on }));
  };

  const save = async () => {
    let definition: unknown;
    try {
      definition = JSON.parse(form.definition);
    } catch {
      toast.error("Invalid JSON format. Please check your workflow definition.");
      return;
    }
    const body = { name: form.name, definition, is_default: form.isDefault, auto_sync_holidays: form.autoSync };
    setSaving(true);
    try {
      if (workflowId === null) {
        const created = await voiceApi.createWorkflow(body);
        toast.success("Workflow created successfully!");
        onCreated(created.id);
      } else {
        await voiceApi.updateWorkflow(workflowId, body);
        await load(workflowId);
        setEditing(false);
        toast.success("Workflow saved successfully!");
      }
    } catch {
      toast.error(`Error ${creating ? "creating" : "saving"} workflow. Please try again.`);
    } finally {
      setSaving(false);
    }
  };

  const sync = async () => {
    if (workflowId === null) return;
    setSyncing(true);
    try {
      const answer = await voiceApi.syncWorkflowHolidays(workflowId);
      if (answer.success) {
        toast.success(answer.message);
        await load(workflowId);
      } else toast.error(answer.message || "Failed to sync holidays");
    } catch {
      toast.error("Error syncing holidays. Please try again.");
    } finally {
      setSyncing(false);
    }
  };

  if (loading || !saved) {
    return <EditorNotice backText="Back to Workflows" onBack={onBack} text={loading ? "Loading workflow..." : "Workflow not found."} />;
  }

  const cancelEdit = () => {
    setForm(saved);
    setEditing(false);
  };
  const locked = !creating && !editing;
  return (
    <div className="space-y-4">
      <EditorNotice backText="Back to Workflows" onBack={onBack} />
      <Card>
        <EditorHeader
          title={
            <>
              {creating ? "Create New Workflow" : "Workflow Configuration"}
              {!creating && saved.isDefault && <Badge className="border-transparent bg-primary text-primary-foreground">Default</Badge>}
            </>
          }
          description={creating ? "Create a new workflow definition" : "Configure the workflow definition and settings"}
        >
          {!creating && <EditToggle editing={editing} onClick={editing ? cancelEdit : () => setEditing(true)} />}
        </EditorHeader>
        <CardContent className="space-y-4">
          <TextField
            label="Workflow Name"
            id="workflow-name"
            placeholder="Enter workflow name"
            value={form.name}
            readOnly={locked}
            onChange={(event) => setForm((current) => ({ ...current, name: event.target.value }))}
          />
          <div className="space-y-1">
            <label className="flex items-center gap-3 text-sm">
              <Switch
                aria-label="Set as Default Workflow"
                checked={form.isDefault}
                disabled={locked || storedDefault}
                onCheckedChange={changeDefault}
              />
              Set as Default Workflow
              {form.isDefault && <Badge>Default</Badge>}
            </label>
            {storedDefault && <p className="text-xs text-muted-foreground">Default workflow cannot be changed to non-default status.</p>}
          </div>
          <div className="space-y-1">
            <label className="flex items-center gap-3 text-sm">
              <Switch
                aria-label="Auto-Sync Holidays from Database"
                checked={form.autoSync}
                disabled={locked}
                onCheckedChange={(on) => setForm((current) => ({ ...current, autoSync: on }))}
              />
              Auto-Sync Holidays from Database
              {form.autoSync && <Badge>Auto-Sync</Badge>}
            </label>
            {form.autoSync && <AutoSyncNote holidays={holidays} creating={creating} />}
          </div>
          {!creating && (
            <Button
              variant="outline"
              size="sm"
              disabled={syncing || holidays === false}
              title={
                holidays === false
                  ? "No holiday conditions found in this workflow"
                  : "Manually sync holidays from the database to this workflow"
              }
              onClick={() => void sync()}
            >
              <RefreshCw className={syncing ? "animate-spin" : undefined} aria-hidden /> Sync Holidays Now
            </Button>
          )}
          <div className="grid gap-1">
            <Label>Workflow Definition (JSON)</Label>
            <JsonEditor
              value={form.definition}
              onChange={changeDefinition}
              placeholder="Enter workflow definition as JSON..."
              minHeight="500px"
              onValidationChange={setValid}
              showEditControls={!creating}
              isEditMode={creating || editing}
              onToggleEditMode={editing ? cancelEdit : () => setEditing(true)}
              onSave={creating || editing ? () => void save() : undefined}
              saveButtonText={creating ? "Create Workflow" : "Save Workflow"}
              isSaving={saving}
              canSave={valid && form.name.trim() !== ""}
            />
            <p className="text-xs text-muted-foreground">
              Define your workflow structure in JSON format. This includes nodes, connections, and configuration for your IVR system.
            </p>
          </div>
        </CardContent>
      </Card>
      <AlertDialog open={confirmDefault} onOpenChange={setConfirmDefault}>
        <AlertDialogContent>
          <AlertDialogTitle className="text-lg font-semibold">Set as Default Workflow</AlertDialogTitle>
          <AlertDialogDescription className="whitespace-pre-line text-sm text-muted-foreground">
            {
              "You are about to set this workflow as the default workflow for the SIP server. This will override any existing default workflow and this workflow will be used for all incoming calls that don't match other routing rules.\n\nAre you sure you want to continue?"
            }
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <AlertDialogAction
              className="bg-primary text-primary-foreground"
              onClick={() => setForm((current) => ({ ...current, isDefault: true }))}
            >
              Yes
            </AlertDialogAction>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </div>
  );
}

function AutoSyncNote({ holidays, creating }: { holidays: boolean | undefined; creating: boolean }) {
  if (holidays === undefined) return <p className="text-xs text-muted-foreground">Checking for holiday conditions...</p>;
  if (holidays)
    return (
      <p className="text-xs text-muted-foreground">
        Holiday conditions in this workflow will be automatically updated when holidays change in the database.
      </p>
    );
  if (creating) return null;
  return (
    <p className="text-xs text-amber-600">
      ⚠️ This workflow does not contain any holiday conditions. Auto-sync will have no effect until you add holiday conditions to your
      workflow definition.
    </p>
  );
}
