import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import type { NewQueueMembership } from "./voiceTypes";
import * as replies from "./voiceReplies";
import type { Reply } from "@/lib/api/replyShapes";

/** One path segment: every argument is percent-encoded, so ids with "/", "?" or "#" stay one segment. */
const seg = (value: string | number) => encodeURIComponent(String(value));
/** Live-call control takes the bare call id. */
const liveCallSeg = (callId: string) => seg(callId.replace(/^call_/, ""));

// Replies nobody reads.
const unread: Reply<unknown> = replies.anyReply;
const getFile = (path: string) => apiClient.get<Blob>(path, { responseType: "blob" }).then((response) => response.data);
const get = <T>(path: string, reply: Reply<T>) => checkedReply(reply, apiClient.get(path));
const post = <T>(path: string, reply: Reply<T>, payload?: unknown) => checkedReply(reply, apiClient.post(path, payload));
const put = <T>(path: string, reply: Reply<T>, payload?: unknown) => checkedReply(reply, apiClient.put(path, payload));
const patch = <T>(path: string, reply: Reply<T>, payload?: unknown) => checkedReply(reply, apiClient.patch(path, payload));
const remove = <T>(path: string, reply: Reply<T>) => checkedReply(reply, apiClient.delete(path));

type Id = string | number;
type Payload = Record<string, unknown>;

/**
 * Every voice call of the app. Each operation is one request answering the reply body;
 * `q` is a query text handed in whole ("" or beginning with "?"). Nothing is caught here; a reply of the
 * wrong shape fails the call.
 */
export const voiceApi = {
  // Calls, live control and sessions
  getCalls: (q = "") => get(`/calls${q}`, unread),
  getCallEvents: (callId: Id) => get(`/calls/${seg(callId)}/events`, replies.callEventsReply),
  endCall: (callId: Id) => post(`/calls/${seg(callId)}/end`, unread),
  endCallInSession: (callId: Id) => post(`/calls/${seg(callId)}/end`, unread),
  transferCall: (callId: string, destination: string) => post(`/calls/${liveCallSeg(callId)}/transfer`, unread, { destination }),
  listenToCall: (callId: string, supervisorEndpoint: string) =>
    post(`/calls/${liveCallSeg(callId)}/listen`, unread, { supervisor_endpoint: supervisorEndpoint }),
  whisperToCall: (callId: string, supervisorEndpoint: string) =>
    post(`/calls/${liveCallSeg(callId)}/whisper`, unread, { supervisor_endpoint: supervisorEndpoint }),
  getSessions: (q = "") => get(`/sessions${q}`, replies.sessionsReply),
  getSessionTimeline: (sessionId: Id) => get(`/sessions/${seg(sessionId)}/timeline`, replies.sessionTimelineReply),

  // Workflows, first generation
  getWorkflows: (q = "") => get(`/workflows${q}`, replies.pages.workflows),
  getWorkflow: (id: Id) => get(`/workflows/${seg(id)}`, replies.workflowReply),
  createWorkflow: (workflow: Payload) => post("/workflows", replies.workflowReply, workflow),
  updateWorkflow: (id: Id, workflow: Payload) => put(`/workflows/${seg(id)}`, unread, workflow),
  deleteWorkflow: (id: Id) => remove(`/workflows/${seg(id)}`, unread),
  syncWorkflowHolidays: (id: Id) => post(`/workflows/${seg(id)}/sync-holidays`, replies.successReply),
  syncAllWorkflowHolidays: () => post("/workflows/sync-holidays", unread),
  getWorkflowHolidayNodes: (id: Id) => get(`/workflows/${seg(id)}/holiday-nodes`, replies.holidayNodesReply),

  // Workflows, second generation, and configuration
  getWorkflowsV2: (q = "") => get(`/workflows-v2${q}`, replies.pages.workflowsV2),
  getWorkflowV2: (id: Id) => get(`/workflows-v2/${seg(id)}`, replies.workflowV2Reply),
  createWorkflowV2: (workflow: Payload) => post("/workflows-v2", unread, workflow),
  updateWorkflowV2: (id: Id, workflow: Payload) => put(`/workflows-v2/${seg(id)}`, unread, workflow),
  deleteWorkflowV2: (id: Id) => remove(`/workflows-v2/${seg(id)}`, unread),
  setDefaultWorkflowV2: (id: Id) => post(`/workflows-v2/${seg(id)}/set-default`, replies.setDefaultReply),
  syncWorkflowV2Holidays: (id: Id) => post(`/workflows-v2/${seg(id)}/sync-holidays`, replies.successReply),
  syncAllWorkflowV2Holidays: () => post("/workflows-v2/sync-holidays", unread),
  getWorkflowV2HolidayNodes: (id: Id) => get(`/workflows-v2/${seg(id)}/holiday-nodes`, replies.holidayNodesReply),
  getConfigV2: (key: string) => get(`/config-v2/${seg(key)}`, replies.configReply),
  updateConfigV2: (key: string, value: unknown) => put(`/config-v2/${seg(key)}`, unread, { value }),

  // Queues, first generation
  getQueues: (q = "") => get(`/queues${q}`, replies.pages.legacyQueues),
  getQueue: (id: Id) => get(`/queues/${seg(id)}`, replies.legacyQueueReply),
  createQueue: (queue: Payload) => post("/queues", replies.legacyQueueReply, queue),
  updateQueue: (id: Id, queue: Payload) => put(`/queues/${seg(id)}`, replies.legacyQueueReply, queue),
  deleteQueue: (id: Id) => remove(`/queues/${seg(id)}`, unread),
  getQueueAgents: (id: Id) => get(`/queues/${seg(id)}/agents`, unread),
  signOutAgentFromQueueViaQueue: (queueId: Id, agentId: Id) => post(`/queues/${seg(queueId)}/agents/${seg(agentId)}/sign-out`, unread),
  getHudQueues: () => get("/queues/hud", replies.hudQueuesReply),

  // Queues, second generation
  getQueuesV2: (q = "") => get(`/queues-v2${q}`, replies.pages.queues),
  getQueueV2: (name: string) => get(`/queues-v2/${seg(name)}`, replies.queueReply),
  createQueueV2: (queue: Payload) => post("/queues-v2", unread, queue),
  updateQueueV2: (name: string, queue: Payload) => put(`/queues-v2/${seg(name)}`, replies.queueReply, queue),
  deleteQueueV2: (name: string) => remove(`/queues-v2/${seg(name)}`, unread),
  getHudQueuesV2: () => get("/queues-v2?page_size=1000", replies.pages.queues).then((page) => page.items),

  // Agents, first generation, and the signed-in user's own agent
  getAgents: (q = "") => get(`/agents${q}`, replies.pages.legacyAgents),
  getAgent: (id: Id) => get(`/agents/${seg(id)}`, replies.legacyAgentReply),
  createAgent: (agent: Payload) => post("/agents", replies.legacyAgentReply, agent),
  updateAgent: (id: Id, agent: Payload) => put(`/agents/${seg(id)}`, replies.legacyAgentReply, agent),
  deleteAgent: (id: Id) => remove(`/agents/${seg(id)}`, replies.successReply),
  signInAgentToQueue: (agentId: Id, queueId: Id) => post(`/agents/${seg(agentId)}/sign-in-queue/${seg(queueId)}`, replies.queueSignInReply),
  signOutAgentFromQueue: (agentId: Id, queueId: Id) =>
    post(`/agents/${seg(agentId)}/sign-out-queue/${seg(queueId)}`, replies.queueSignInReply),
  syncAgentsFromTeamsConfig: () => post("/agents/sync-from-teams-config", replies.teamsSyncReply),
  removeTeamsAgents: () => post("/agents/remove-teams-agents", replies.teamsSyncReply),
  getMyAgentStatus: () => get("/agents/my-agent-status", replies.myAgentStatusReply),
  signInMyAgentToQueue: (queueId: Id) => post(`/agents/my-agent-sign-in-queue/${seg(queueId)}`, replies.queueSignInReply),
  signOutMyAgentFromQueue: (queueId: Id) => post(`/agents/my-agent-sign-out-queue/${seg(queueId)}`, replies.queueSignInReply),
  signOutMyAgentFromAllQueues: () => post("/agents/my-agent-sign-out-all-queues", replies.queueSignInReply),

  // Agents, current generation, and queue memberships
  getAgentsV2: (q = "") => get(`/v1/agents${q}`, replies.pages.agents),
  getAgentV2: (id: string) => get(`/v1/agents/${seg(id)}`, replies.agentReply),
  updateAgentV2: (id: string, changes: { status: string }) => patch(`/v1/agents/${seg(id)}`, unread, changes),
  deleteAgentV2: (id: string) => remove(`/v1/agents/${seg(id)}`, unread),
  signInAgent: ({ agent_id, queue_name }: { agent_id: string; queue_name: string }) =>
    post(`/v1/agents/${seg(agent_id)}/queues/${seg(queue_name)}/signin`, unread),
  signOutAgent: ({ agent_id, queue_name }: { agent_id: string; queue_name: string }) =>
    post(`/v1/agents/${seg(agent_id)}/queues/${seg(queue_name)}/signout`, unread),
  getAgentQueueMemberships: (q = "") => get(`/agent-queue-memberships${q}`, replies.membershipsReply),
  createAgentQueueMembership: (membership: NewQueueMembership) => post("/agent-queue-memberships", unread, membership),
  updateAgentQueueMembership: (id: Id, membership: Payload) => put(`/agent-queue-memberships/${seg(id)}`, unread, membership),
  deleteAgentQueueMembership: (agentLid: string, queueName: string) =>
    remove(`/agent-queue-memberships/${seg(agentLid)}/${seg(queueName)}`, unread),

  // Audio files
  getAudioFiles: () => get("/audio-files", replies.audioFilesReply),
  uploadAudioFile: (file: File, name?: string) => {
    const form = new FormData();
    form.append("file", file);
    if (name) form.append("name", name);
    return post("/audio-files", unread, form);
  },
  deleteAudioFile: (id: Id) => remove(`/audio-files/${seg(id)}`, unread),
  getSipAudioBaseUrl: () =>
    get("/audio-files/sip-audio-base-url", replies.sipAudioBaseUrlReply).then((answer) => answer.sip_audio_base_url),

  // Call records, call detail records and analytics
  getCallRecords: (q = "") => get(`/call-records${q}`, unread),
  getCallRecord: (id: Id) => get(`/call-records/${seg(id)}`, unread),
  exportCallRecords: (q = "") => getFile(`/call-records/export${q}`),
  getCallDetailRecords: (q = "") => get(`/call-detail-records${q}`, replies.pages.callDetailRecords),
  getCallDetailRecord: (id: Id) => get(`/call-detail-records/${seg(id)}`, replies.callDetailRecordReply),
  exportCallDetailRecords: (q = "") => getFile(`/call-detail-records/export${q}`),
  getCallDetailRecordsV2: (q = "") => get(`/call-detail-records-v2${q}`, replies.pages.callDetailGroups),
  getRelatedCallDetailRecords: (id: Id) => get(`/call-detail-records-v2/${seg(id)}/related`, replies.callLegsReply),
  exportCallDetailRecordsV2: (q = "") => getFile(`/call-detail-records-v2/export${q}`),
  getCallAnalyticsOverview: (q = "") => get(`/call-analytics/overview${q}`, replies.analyticsOverviewReply),
  getCallAnalyticsByAgent: (q = "") => get(`/call-analytics/by-agent${q}`, replies.agentAnalyticsReply),
  getCallAnalyticsByQueue: (q = "") => get(`/call-analytics/by-queue${q}`, replies.queueAnalyticsReply),
  getCallAnalyticsHourlyDistribution: (q = "") => get(`/call-analytics/hourly-distribution${q}`, replies.hourlyReply),

  // Voice settings
  getPhoneSystemVersion: () => get("/settings/phone-system-version", replies.phoneSystemVersionReply),
  updatePhoneSystemVersion: (useNewPhoneSystem: boolean) =>
    put("/settings/phone-system-version", replies.phoneSystemVersionReply, { use_new_phone_system: useNewPhoneSystem }),
  getCallRecordingConfig: () => get("/phone-config/recording", replies.recordingConfigReply),
  updateCallRecordingConfig: (enabled: boolean) => put("/phone-config/recording", replies.recordingConfigReply, { enabled }),
};

export type VoiceApi = typeof voiceApi;
