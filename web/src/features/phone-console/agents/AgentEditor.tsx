import { Button } from "@/components/ui/button";
import { Card, CardContent } from "@/components/ui/card";
import { Label } from "@/components/ui/label";
import { SelectField } from "../shared/SelectField";
import { TextField } from "../shared/TextField";
import { Switch } from "@/components/ui/switch";
import { PRESENCES } from "./presence";
import { useAgentEditor, type AgentEditorProps } from "./useAgentEditor";
import { EditorHeader, EditToggle } from "../shared/EditorHeader";
import { EditorNotice } from "../shared/EditorNotice";
import { textBinding } from "../shared/textBinding";
import { ConfirmDialog } from "../shared/ConfirmDialog";

export function AgentEditor(props: AgentEditorProps) {
  const { onBack } = props;
  const {
    creating,
    stored,
    form,
    queues,
    loading,
    editing,
    toggleEditing,
    saving,
    quickRunning,
    confirmDelete,
    setConfirmDelete,
    change,
    save,
    quick,
    remove,
  } = useAgentEditor(props);
  if (loading || (!creating && !stored)) {
    return <EditorNotice backText="Back to Agents" onBack={onBack} text={loading ? "Loading agent..." : "Agent not found."} />;
  }

  const locked = !editing;
  const text = textBinding(form, change, locked);
  const storedPresence = stored?.presence;
  const unknownPresence = storedPresence && !PRESENCES.some(([value]) => value === storedPresence) ? storedPresence : null;
  return (
    <div className="space-y-4">
      <EditorNotice backText="Back to Agents" onBack={onBack} />
      <Card>
        <EditorHeader
          title={creating ? "Create New Agent" : `Agent: ${stored?.agent_id}`}
          description={creating ? "Create a new agent with SIP configuration" : "Configure the agent settings and queue assignments"}
        >
          {!creating && <EditToggle editing={editing} onClick={toggleEditing} />}
        </EditorHeader>
        <CardContent className="grid gap-4 sm:grid-cols-2">
          <TextField
            label="Agent ID"
            hint={creating ? undefined : "Agent ID cannot be changed after creation."}
            id="legacy-agent-id"
            placeholder="Enter agent ID"
            {...text("agent_id")}
            readOnly={!creating}
          />
          <TextField label="URI" id="legacy-agent-uri" placeholder="sip:agent@example.com" {...text("uri")} />
          <SelectField
            id="legacy-agent-presence"
            label="Presence"
            placeholder="Select presence status"
            value={form.presence}
            disabled={locked}
            options={PRESENCES}
            onChange={(presence) => change({ presence })}
          >
            {unknownPresence && (
              <option value={unknownPresence}>{`${unknownPresence[0].toUpperCase()}${unknownPresence.slice(1)} (Current)`}</option>
            )}
          </SelectField>
          <SwitchRow
            label="Available (for receiving calls)"
            hint="Enable this agent to receive incoming calls"
            on={form.available}
            disabled={locked}
            onChange={(on) => change({ available: on })}
          />
          <SwitchRow
            label="Is Teams Agent"
            hint="Connect this agent to Microsoft Teams"
            on={form.is_teams}
            disabled={locked}
            onChange={(on) => change({ is_teams: on })}
          />
          {form.is_teams && (
            <>
              <TextField
                label="Teams Object ID"
                hint="Required only if 'Is Teams Agent' is checked."
                id="legacy-agent-teams"
                placeholder="Enter Azure AD Object ID if Teams Agent"
                {...text("teams_object_id")}
              />
              <TextField
                label="Email"
                hint="Email address associated with this Teams agent."
                id="legacy-agent-email"
                type="email"
                placeholder="Email address from Teams sync"
                {...text("email")}
              />
            </>
          )}
          <div className="grid gap-2 sm:col-span-2">
            <Label>Queues</Label>
            <p className="text-xs text-muted-foreground">Select which queues this agent can handle calls from.</p>
            {queues === null ? (
              <p className="text-sm text-muted-foreground">Loading queues...</p>
            ) : queues.length === 0 ? (
              <p className="text-sm text-muted-foreground">No queues available.</p>
            ) : (
              <ul className="grid gap-1" data-testid="agent-queues">
                {queues.map((queue) => {
                  const held = form.queue_ids.includes(queue.id);
                  return (
                    <li key={queue.id} className="flex items-center justify-between gap-2 rounded-md border px-3 py-1.5 text-sm">
                      <label className="flex items-center gap-2">
                        <input
                          type="checkbox"
                          checked={held}
                          disabled={locked}
                          onChange={(event) =>
                            change({
                              queue_ids: event.target.checked
                                ? [...form.queue_ids, queue.id]
                                : form.queue_ids.filter((id) => id !== queue.id),
                            })
                          }
                        />
                        {queue.name}
                      </label>
                      {!creating && !editing && (
                        <Button size="sm" variant="outline" disabled={quickRunning} onClick={() => void quick(queue, !held)}>
                          {held ? "Sign Out" : "Sign In"}
                        </Button>
                      )}
                    </li>
                  );
                })}
              </ul>
            )}
            <p className="text-xs text-muted-foreground">
              {editing
                ? "Hold Ctrl (or Cmd on Mac) to select multiple queues."
                : "Use quick sign in/out buttons or edit mode to change queue assignments."}
            </p>
          </div>
          {editing && (
            <div className="flex justify-end gap-2 sm:col-span-2">
              {!creating && (
                <Button variant="destructive" onClick={() => setConfirmDelete(true)}>
                  Delete Agent
                </Button>
              )}
              <Button onClick={() => void save()} disabled={saving}>
                {creating ? "Create Agent" : "Save Agent"}
              </Button>
            </div>
          )}
        </CardContent>
      </Card>
      <ConfirmDialog
        open={confirmDelete}
        title={`Delete ${stored?.agent_id}?`}
        text={`Are you sure you want to delete agent ${stored?.agent_id}? This action cannot be undone.`}
        onCancel={() => setConfirmDelete(false)}
        onConfirm={() => void remove()}
      />
    </div>
  );
}

function SwitchRow({
  label,
  hint,
  on,
  disabled,
  onChange,
}: {
  label: string;
  hint: string;
  on: boolean;
  disabled: boolean;
  onChange: (on: boolean) => void;
}) {
  return (
    <label className="flex items-center justify-between gap-4">
      <span>
        <span className="block text-sm font-medium">{label}</span>
        <span className="block text-xs text-muted-foreground">{hint}</span>
      </span>
      <Switch aria-label={label} checked={on} disabled={disabled} onCheckedChange={onChange} />
    </label>
  );
}
