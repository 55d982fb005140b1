import { useEffect, useState } from "react";
import { toast } from "sonner";
import { voiceApi, type LegacyAgentRecord, type LegacyQueueRecord, type QueueSignInResult } from "@/features/voice";
import { serverFaultText } from "@/lib/api/replyText";
import { useRecordEditor } from "../shared/useRecordEditor";
import { warningToastText } from "./presence";

export interface AgentForm {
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

export const formOf = (agent: LegacyAgentRecord): AgentForm => ({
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

export interface AgentEditorProps {
  agentId: number | null;
  onBack: () => void;
  onAgentCreated: (id: number | string) => void;
}

const loadAgent = (id: number) => voiceApi.getAgent(id);
const createAgent = async (form: AgentForm) => {
  const created = await voiceApi.createAgent(legacyAgentBody(form));
  return created.id ?? created.agent_id;
};
const updateAgent = (id: number, form: AgentForm) => {
  const body = legacyAgentBody(form);
  // The agent id is fixed after creation.
  delete body.agent_id;
  return voiceApi.updateAgent(id, body);
};

/** An agent being viewed, edited or created: its stored record, the form, the queues and the actions. */
export function useAgentEditor({ agentId, onBack, onAgentCreated }: AgentEditorProps) {
  const editor = useRecordEditor({
    id: agentId,
    noun: "agent",
    blank: NEW_AGENT,
    formOf,
    load: loadAgent,
    create: createAgent,
    update: updateAgent,
    onCreated: onAgentCreated,
  });
  const { stored, setForm, setConfirmDelete } = editor;
  const [queues, setQueues] = useState<LegacyQueueRecord[] | null>(null);
  const [quickRunning, setQuickRunning] = useState(false);

  useEffect(() => {
    voiceApi
      .getQueues("?page=1&page_size=1000")
      .then((page) => setQueues(page.items ?? []))
      .catch((error) => {
        console.error("Error loading queues:", error);
        setQueues([]);
      });
  }, []);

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

  return { ...editor, queues, quickRunning, quick, remove };
}
