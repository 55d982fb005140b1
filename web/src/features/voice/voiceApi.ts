import apiClient from "@/lib/api/apiClient";
import type {
  AgentAnalytics,
  AnalyticsOverview,
  AudioFileRecord,
  CallDetailGroup,
  CallDetailRecord,
  CallEvent,
  CallLeg,
  CallSession,
  HolidayNodesAnswer,
  HourlyCount,
  HudQueue,
  LegacyAgentRecord,
  LegacyQueueRecord,
  MyAgentStatus,
  NewQueueMembership,
  PhoneSystemVersion,
  QueueAnalytics,
  QueueMembership,
  QueueSignInResult,
  RecordingConfig,
  SessionsAnswer,
  TeamsSyncResult,
  VoiceAgentRecord,
  VoicePage,
  VoiceQueueRecord,
  WorkflowRecord,
  WorkflowV2Record,
} from "./voiceTypes";

/** One path segment: every argument is percent-encoded, so ids with "/", "?" or "#" stay one segment. */
const seg = (value: string | number) => encodeURIComponent(String(value));
/** Live-call control takes the bare call id. */
const liveCallSeg = (callId: string) => seg(callId.replace(/^call_/, ""));

const body = <T>(request: Promise<{ data: T }>): Promise<T> => request.then((response) => response.data);
const get = <T = unknown>(path: string) => body<T>(apiClient.get(path));
const getFile = (path: string) => body<Blob>(apiClient.get(path, { responseType: "blob" }));
const post = <T = unknown>(path: string, payload?: unknown) => body<T>(apiClient.post(path, payload));
const put = <T = unknown>(path: string, payload?: unknown) => body<T>(apiClient.put(path, payload));
const patch = <T = unknown>(path: string, payload?: unknown) => body<T>(apiClient.patch(path, payload));
const remove = <T = unknown>(path: string) => body<T>(apiClient.delete(path));

type Id = string | number;
type Payload = Record<string, unknown>;

/**
 * Every voice call of the app. Each operation is one request answering the reply body;
 * `q` is a query text handed in whole ("" or beginning with "?"). Nothing is caught here.
 */
export const voiceApi = {
  // Calls, live control and sessions
  getCalls: (q = "") => get(`/calls${q}`),
  getCallEvents: (callId: Id) => get<CallEvent[]>(`/calls/${seg(callId)}/events`),
  endCall: (callId: Id) => post(`/calls/${seg(callId)}/end`),
  endCallInSession: (callId: Id) => post(`/calls/${seg(callId)}/end`),
  transferCall: (callId: string, destination: string) => post(`/calls/${liveCallSeg(callId)}/transfer`, { destination }),
  listenToCall: (callId: string, supervisorEndpoint: string) =>
    post(`/calls/${liveCallSeg(callId)}/listen`, { supervisor_endpoint: supervisorEndpoint }),
  whisperToCall: (callId: string, supervisorEndpoint: string) =>
    post(`/calls/${liveCallSeg(callId)}/whisper`, { supervisor_endpoint: supervisorEndpoint }),
  getSessions: (q = "") => get<SessionsAnswer>(`/sessions${q}`),
  getSessionTimeline: (sessionId: Id) => get<CallSession | null>(`/sessions/${seg(sessionId)}/timeline`),

  // Workflows, first generation
  getWorkflows: (q = "") => get<VoicePage<WorkflowRecord>>(`/workflows${q}`),
  getWorkflow: (id: Id) => get<WorkflowRecord>(`/workflows/${seg(id)}`),
  createWorkflow: (workflow: Payload) => post<WorkflowRecord>("/workflows", workflow),
  updateWorkflow: (id: Id, workflow: Payload) => put(`/workflows/${seg(id)}`, workflow),
  deleteWorkflow: (id: Id) => remove(`/workflows/${seg(id)}`),
  syncWorkflowHolidays: (id: Id) => post<{ success: boolean; message?: string }>(`/workflows/${seg(id)}/sync-holidays`),
  syncAllWorkflowHolidays: () => post("/workflows/sync-holidays"),
  getWorkflowHolidayNodes: (id: Id) => get<HolidayNodesAnswer>(`/workflows/${seg(id)}/holiday-nodes`),

  // Workflows, second generation, and configuration
  getWorkflowsV2: (q = "") => get<VoicePage<WorkflowV2Record>>(`/workflows-v2${q}`),
  getWorkflowV2: (id: Id) => get<WorkflowV2Record>(`/workflows-v2/${seg(id)}`),
  createWorkflowV2: (workflow: Payload) => post("/workflows-v2", workflow),
  updateWorkflowV2: (id: Id, workflow: Payload) => put(`/workflows-v2/${seg(id)}`, workflow),
  deleteWorkflowV2: (id: Id) => remove(`/workflows-v2/${seg(id)}`),
  setDefaultWorkflowV2: (id: Id) => post<{ message?: string }>(`/workflows-v2/${seg(id)}/set-default`),
  syncWorkflowV2Holidays: (id: Id) => post<{ success: boolean; message?: string }>(`/workflows-v2/${seg(id)}/sync-holidays`),
  syncAllWorkflowV2Holidays: () => post("/workflows-v2/sync-holidays"),
  getWorkflowV2HolidayNodes: (id: Id) => get<HolidayNodesAnswer>(`/workflows-v2/${seg(id)}/holiday-nodes`),
  getConfigV2: (key: string) => get<{ value: unknown }>(`/config-v2/${seg(key)}`),
  updateConfigV2: (key: string, value: unknown) => put(`/config-v2/${seg(key)}`, { value }),

  // Queues, first generation
  getQueues: (q = "") => get<VoicePage<LegacyQueueRecord>>(`/queues${q}`),
  getQueue: (id: Id) => get<LegacyQueueRecord>(`/queues/${seg(id)}`),
  createQueue: (queue: Payload) => post<LegacyQueueRecord>("/queues", queue),
  updateQueue: (id: Id, queue: Payload) => put<LegacyQueueRecord>(`/queues/${seg(id)}`, queue),
  deleteQueue: (id: Id) => remove(`/queues/${seg(id)}`),
  getQueueAgents: (id: Id) => get(`/queues/${seg(id)}/agents`),
  signOutAgentFromQueueViaQueue: (queueId: Id, agentId: Id) => post(`/queues/${seg(queueId)}/agents/${seg(agentId)}/sign-out`),
  getHudQueues: () => get<HudQueue[]>("/queues/hud"),

  // Queues, second generation
  getQueuesV2: (q = "") => get<VoicePage<VoiceQueueRecord>>(`/queues-v2${q}`),
  getQueueV2: (name: string) => get<VoiceQueueRecord>(`/queues-v2/${seg(name)}`),
  createQueueV2: (queue: Payload) => post("/queues-v2", queue),
  updateQueueV2: (name: string, queue: Payload) => put<VoiceQueueRecord>(`/queues-v2/${seg(name)}`, queue),
  deleteQueueV2: (name: string) => remove(`/queues-v2/${seg(name)}`),
  getHudQueuesV2: () => get<VoicePage<VoiceQueueRecord>>("/queues-v2?page_size=1000").then((page) => page.items),

  // Agents, first generation, and the signed-in user's own agent
  getAgents: (q = "") => get<VoicePage<LegacyAgentRecord>>(`/agents${q}`),
  getAgent: (id: Id) => get<LegacyAgentRecord>(`/agents/${seg(id)}`),
  createAgent: (agent: Payload) => post<LegacyAgentRecord>("/agents", agent),
  updateAgent: (id: Id, agent: Payload) => put<LegacyAgentRecord>(`/agents/${seg(id)}`, agent),
  deleteAgent: (id: Id) => remove<{ success: boolean; message?: string }>(`/agents/${seg(id)}`),
  signInAgentToQueue: (agentId: Id, queueId: Id) => post<QueueSignInResult>(`/agents/${seg(agentId)}/sign-in-queue/${seg(queueId)}`),
  signOutAgentFromQueue: (agentId: Id, queueId: Id) => post<QueueSignInResult>(`/agents/${seg(agentId)}/sign-out-queue/${seg(queueId)}`),
  syncAgentsFromTeamsConfig: () => post<TeamsSyncResult>("/agents/sync-from-teams-config"),
  removeTeamsAgents: () => post<TeamsSyncResult>("/agents/remove-teams-agents"),
  getMyAgentStatus: () => get<MyAgentStatus>("/agents/my-agent-status"),
  signInMyAgentToQueue: (queueId: Id) => post<QueueSignInResult>(`/agents/my-agent-sign-in-queue/${seg(queueId)}`),
  signOutMyAgentFromQueue: (queueId: Id) => post<QueueSignInResult>(`/agents/my-agent-sign-out-queue/${seg(queueId)}`),
  signOutMyAgentFromAllQueues: () => post<QueueSignInResult>("/agents/my-agent-sign-out-all-queues"),

  // Agents, current generation, and queue memberships
  getAgentsV2: (q = "") => get<VoicePage<VoiceAgentRecord>>(`/v1/agents${q}`),
  getAgentV2: (id: string) => get<VoiceAgentRecord>(`/v1/agents/${seg(id)}`),
  updateAgentV2: (id: string, changes: { status: string }) => patch(`/v1/agents/${seg(id)}`, changes),
  deleteAgentV2: (id: string) => remove(`/v1/agents/${seg(id)}`),
  signInAgent: ({ agent_id, queue_name }: { agent_id: string; queue_name: string }) =>
    post(`/v1/agents/${seg(agent_id)}/queues/${seg(queue_name)}/signin`),
  signOutAgent: ({ agent_id, queue_name }: { agent_id: string; queue_name: string }) =>
    post(`/v1/agents/${seg(agent_id)}/queues/${seg(queue_name)}/signout`),
  getAgentQueueMemberships: (q = "") => get<{ items?: QueueMembership[] }>(`/agent-queue-memberships${q}`),
  createAgentQueueMembership: (membership: NewQueueMembership) => post("/agent-queue-memberships", membership),
  updateAgentQueueMembership: (id: Id, membership: Payload) => put(`/agent-queue-memberships/${seg(id)}`, membership),
  deleteAgentQueueMembership: (agentLid: string, queueName: string) =>
    remove(`/agent-queue-memberships/${seg(agentLid)}/${seg(queueName)}`),

  // Audio files
  getAudioFiles: () => get<AudioFileRecord[]>("/audio-files"),
  uploadAudioFile: (file: File, name?: string) => {
    const form = new FormData();
    form.append("file", file);
    if (name) form.append("name", name);
    return post("/audio-files", form);
  },
  deleteAudioFile: (id: Id) => remove(`/audio-files/${seg(id)}`),
  getSipAudioBaseUrl: () =>
    get<{ sip_audio_base_url?: string }>("/audio-files/sip-audio-base-url").then((answer) => answer.sip_audio_base_url),

  // Call records, call detail records and analytics
  getCallRecords: (q = "") => get(`/call-records${q}`),
  getCallRecord: (id: Id) => get(`/call-records/${seg(id)}`),
  exportCallRecords: (q = "") => getFile(`/call-records/export${q}`),
  getCallDetailRecords: (q = "") => get<VoicePage<CallDetailRecord>>(`/call-detail-records${q}`),
  getCallDetailRecord: (id: Id) => get<CallDetailRecord>(`/call-detail-records/${seg(id)}`),
  exportCallDetailRecords: (q = "") => getFile(`/call-detail-records/export${q}`),
  getCallDetailRecordsV2: (q = "") => get<VoicePage<CallDetailGroup>>(`/call-detail-records-v2${q}`),
  getRelatedCallDetailRecords: (id: Id) => get<CallLeg[]>(`/call-detail-records-v2/${seg(id)}/related`),
  exportCallDetailRecordsV2: (q = "") => getFile(`/call-detail-records-v2/export${q}`),
  getCallAnalyticsOverview: (q = "") => get<AnalyticsOverview>(`/call-analytics/overview${q}`),
  getCallAnalyticsByAgent: (q = "") => get<AgentAnalytics[]>(`/call-analytics/by-agent${q}`),
  getCallAnalyticsByQueue: (q = "") => get<QueueAnalytics[]>(`/call-analytics/by-queue${q}`),
  getCallAnalyticsHourlyDistribution: (q = "") => get<HourlyCount[]>(`/call-analytics/hourly-distribution${q}`),

  // Voice settings
  getPhoneSystemVersion: () => get<PhoneSystemVersion>("/settings/phone-system-version"),
  updatePhoneSystemVersion: (useNewPhoneSystem: boolean) =>
    put<PhoneSystemVersion>("/settings/phone-system-version", { use_new_phone_system: useNewPhoneSystem }),
  getCallRecordingConfig: () => get<RecordingConfig>("/phone-config/recording"),
  updateCallRecordingConfig: (enabled: boolean) => put<RecordingConfig>("/phone-config/recording", { enabled }),
};

export type VoiceApi = typeof voiceApi;
