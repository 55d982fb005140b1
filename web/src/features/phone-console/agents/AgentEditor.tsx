import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent } from "@/components/ui/card";
import { Label } from "@/components/ui/label";
import { SelectField } from "../shared/SelectField";
import { TextField } from "../shared/TextField";
import { Switch } from "@/components/ui/switch";
import { voiceApi, type LegacyAgentRecord, type LegacyQueueRecord, type QueueSignInResult } from "@/features/voice";
import { serverFaultText } from "@/lib/api/replyText";
import { PRESENCES, warningToastText } from "./presence";
import { EditorHeader, EditToggle } from "../shared/EditorHeader";
import { EditorNotice } from "../shared/EditorNotice";
import { textBinding } from "../shared/textBinding";
import { ConfirmDialog } from "../shared/ConfirmDialog";

interface AgentForm {
  agent_id: string;
  uri: string;
  available: boolean;
  presence: string;
  is_teams: boolean;
  teams_object_id: string;
  email: string;
  queue_ids: (number | string)[];
}

const NEW_AGENT: AgentForm = {
  agent_id: "",
  uri: "",
  available: false,
  presence: "offline",
  is_teams: false,
  teams_object_id: "",
  email: "",
  queue_ids: [],
};

const formOf = (agent: LegacyAgentRecord): AgentForm => ({
  agent_id: agent.agent_id,
  uri: agent.uri ?? "",
  available: Boolean(agent.available),
  presence: agent.presence ?? "offline",
  is_teams: Boolean(agent.is_teams),
  teams_object_id: agent.teams_object_id ?? "",
  email: agent.email ?? "",
  queue_ids: agent.queue_ids ?? [],
});

/** The request body: the Teams id only for a Teams agent that has one, the e-mail only when given. */
export function legacyAgentBody(form: AgentForm): Record<string, unknown> {
  const body: Record<string, unknown> = {
    agent_id: form.agent_id,
    uri: form.uri,
    available: form.available,
    presence: form.presence,
    is_teams: form.is_teams,
  };
  if (form.is_teams && form.teams_object_id) body.teams_object_id = form.teams_object_id;
  if (form.email) body.email = form.email;
  body.queue_ids = form.queue_ids;
  return body;
}

interface Props {
  agentId: number | null;
  onBack: () => void;
  onAgentCreated: (id: number | string) => void;
}

export function AgentEditor({ agentId, onBack, onAgentCreated }: Props) {
  const creating = agentId === null;
  const [stored, setStored] = useState<LegacyAgentRecord | null>(null);
  const [form, setForm] = useState<AgentForm>(NEW_AGENT);
  const [queues, setQueues] = useState<LegacyQueueRecord[] | null>(null);
  const [loading, setLoading] = useState(!creating);
  const [editing, setEditing] = useState(creating);
  const [saving, setSaving] = useState(false);
  const [quickRunning, setQuickRunning] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);

  const show = useCallback((agent: LegacyAgentRecord | null) => {
    setStored(agent);
    if (agent) setForm(formOf(agent));
  }, []);

  useEffect(() => {
    voiceApi
      .getQueues("?page=1&page_size=1000")
      .then((page) => setQueues(page.items ?? []))
      .catch((error) => {
        console.error("Error loading queues:", error);
        setQueues([]);
      });
  }, []);

  useEffect(() => {
    if (agentId === null) return;
    setLoading(true);
    voiceApi
      .getAgent(agentId)
      .then(show)
      .catch(() => toast.error("Error loading agent. Please try again."))
      .finally(() => setLoading(false));
  }, [agentId, show]);

  const change = (changes: Partial<AgentForm>) => setForm((current) => ({ ...current, ...changes }));
  const save = async () => {
    setSaving(true);
    try {
      const body = legacyAgentBody(form);
      if (agentId === null) {
        const created = await voiceApi.createAgent(body);
        toast.success("Agent created successfully!");
        setEditing(false);
        onAgentCreated(created.id ?? created.agent_id);
      } else {
        // The agent id is fixed after creation.
        delete body.agent_id;
        show(await voiceApi.updateAgent(agentId, body));
        toast.success("Agent saved successfully!");
        setEditing(false);
      }
    } catch {
      toast.error(`Error ${creating ? "creating" : "saving"} agent. Please try again.`);
    } finally {
      setSaving(false);
    }
  };

  const quick = async (queue: LegacyQueueRecord, signIn: boolean) => {
    if (!stored) return;
    setQuickRunning(true);
    try {
      const answer: QueueSignInResult = signIn
        ? await voiceApi.signInAgentToQueue(stored.id ?? stored.agent_id, queue.id)
        : await voiceApi.signOutAgentFromQueue(stored.id ?? stored.agent_id, queue.id);
      if (answer.success) {
        setForm((current) => ({
          ...current,
          queue_ids: signIn ? [...current.queue_ids, queue.id] : current.queue_ids.filter((id) => id !== queue.id),
        }));
        if (answer.warning) toast.warning(warningToastText(answer.message, answer.warning));
        else toast.success(answer.message);
      } else toast.error(answer.message || (signIn ? "Failed to sign in to queue" : "Failed to sign out from queue"));
    } catch (error) {
      toast.error(
        serverFaultText(error, signIn ? "Error signing in to queue. Please try again." : "Error signing out from queue. Please try again."),
      );
    } finally {
      setQuickRunning(false);
    }
  };

  const remove = async () => {
    if (agentId === null) return;
    try {
      const answer = await voiceApi.deleteAgent(agentId);
      if (answer.success) {
        toast.success("Agent deleted successfully!");
        onBack();
      } else toast.error(answer.message);
    } catch (error) {
      toast.error(error instanceof Error && error.message ? error.message : "Error deleting agent. Please try again.");
    } finally {
      setConfirmDelete(false);
    }
  };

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
          {!creating && (
            <EditToggle
              editing={editing}
              onClick={() => {
                if (editing && stored) setForm(formOf(stored));
                setEditing(!editing);
              }}
            />
          )}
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
