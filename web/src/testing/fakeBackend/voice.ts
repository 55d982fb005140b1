import { http, HttpResponse } from "msw";
import type {
  AudioFileRecord,
  LegacyAgentRecord,
  LegacyQueueRecord,
  WorkflowRecord,
  WorkflowV2Record,
  CallDetailGroup,
  CallDetailRecord,
  CallEvent,
  CallLeg,
  CallSession,
  CallTranscript,
  QueueMembership,
  VoiceAgentRecord,
  VoiceQueueRecord,
} from "@/features/voice";
import { json, pageOf, type FakeArea } from "./area";
import { noteBody } from "./state";

/** One grouped call of the call history, answered after 12 seconds and an hour long. */
export function makeCallGroup(id: number, fields: Partial<CallDetailGroup> = {}): CallDetailGroup {
  return {
    call_group_id: `g${id}`,
    primary_cdr_id: `cdr-${id}`,
    group_start_time: "2026-03-02T09:15:00Z",
    caller_name: `Caller ${id}`,
    caller_number: `+1555000${id}`,
    last_agent: "ann@voice.test",
    last_queue_name: "support",
    disposition: "answered",
    total_duration_seconds: 3725,
    wait_seconds: 12,
    answered_time: "2026-03-02T09:15:12Z",
    call_recordings: [],
    ...fields,
  };
}

/** A second of silent 8 kHz mono WAV: something a browser can really play. */
export function silentWav(samples = 8000): ArrayBuffer {
  const buffer = new ArrayBuffer(44 + samples);
  const view = new DataView(buffer);
  const text = (offset: number, value: string) => [...value].forEach((char, i) => view.setUint8(offset + i, char.charCodeAt(0)));
  text(0, "RIFF");
  view.setUint32(4, 36 + samples, true);
  text(8, "WAVE");
  text(12, "fmt ");
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true);
  view.setUint16(22, 1, true);
  view.setUint32(24, 8000, true);
  view.setUint32(28, 8000, true);
  view.setUint16(32, 1, true);
  view.setUint16(34, 8, true);
  text(36, "data");
  view.setUint32(40, samples, true);
  new Uint8Array(buffer, 44).fill(128);
  return buffer;
}

const wav = () => new HttpResponse(silentWav(), { headers: { "Content-Type": "audio/wav" } });
const csv = (text: string) => new HttpResponse(text, { headers: { "Content-Type": "text/csv" } });

function initialVoice() {
  return {
    agents: [
      {
        agent_id: "ann@voice.test",
        username: "Ann Lee",
        sip_uri: "sip:ann@voice.test",
        status: "AVAILABLE",
        presence: "Available",
        is_teams_user: true,
      },
      {
        agent_id: "bob@voice.test",
        username: "Bob Ray",
        sip_uri: "sip:bob@voice.test",
        status: "OFFLINE",
        presence: "Away",
        is_teams_user: false,
      },
    ] as VoiceAgentRecord[],
    queues: [
      {
        name: "support",
        queue_name: "support@default",
        display_name: "Support",
        strategy: "ring-all",
        max_wait_time: 300,
        max_size: 50,
        priority: 1,
      },
      { name: "sales", queue_name: "sales@default", display_name: "Sales", strategy: "round-robin", max_size: 20, priority: 2 },
      { name: "billing", queue_name: "billing@default", display_name: "Billing", strategy: "sequential", max_size: 10, priority: 3 },
      { name: "vip", queue_name: "vip@default", display_name: "VIP", strategy: "longest-idle-agent", max_size: 5, priority: 1 },
    ] as VoiceQueueRecord[],
    memberships: [
      { agentLid: "ann@voice.test", queue_name: "support", priority: 1, signed_in: 1, signed_in_at: "2026-03-02T09:00:00Z" },
    ] as QueueMembership[],
    /** Queue names whose membership creation fails. */
    failMembershipFor: [] as string[],
    audioFiles: [
      {
        id: 7,
        name: "hold_music",
        original_filename: "hold_music_v2.wav",
        file_size: 1536,
        content_type: "audio/wav",
        created: "2026-03-01T10:00:00Z",
      },
      {
        id: 8,
        name: "greeting",
        original_filename: "greeting.wav",
        file_size: 2048000,
        content_type: "audio/wav",
        created: "2026-03-02T10:00:00Z",
      },
    ] as AudioFileRecord[],
    sipAudioBaseUrl: "https://sip.voice.test",
    phoneVersion: { use_new_phone_system: false, updated_by: "admin@example.test", modified: "2026-03-01T10:00:00Z" },
    recording: { enabled: false } as { enabled: boolean },
    /** When set, a recording change answers this `error`. */
    recordingUpdateError: "",
    groups: [] as CallDetailGroup[],
    legs: {} as Record<string, CallLeg[]>,
    records: [] as CallDetailRecord[],
    transcripts: {} as Record<string, CallTranscript>,
    /** When set, exports fail with this JSON `error`. */
    exportError: "",
    /** The query texts exports were asked with. */
    exportQueries: [] as string[],
    events: {} as Record<string, CallEvent[]>,
    workflows: [
      {
        id: 1,
        name: "Main IVR",
        is_default: true,
        auto_sync_holidays: false,
        definition: { name: "Main", start_node: "a", nodes: { a: { type: "hangup" } } },
        created_at: "2026-03-01T10:00:00Z",
        updated_at: "2026-03-01T10:00:00Z",
      },
      {
        id: 2,
        name: "After Hours",
        is_default: false,
        auto_sync_holidays: false,
        definition: { name: "After", start_node: "a", nodes: { a: { type: "hangup" } } },
        created_at: "2026-03-01T10:00:00Z",
        updated_at: "2026-03-02T10:00:00Z",
      },
    ] as WorkflowRecord[],
    legacyQueues: [
      {
        id: 1,
        name: "Support",
        strategy: "ring-all",
        alert_time: 20,
        retry_interval: 20,
        call_recording: true,
        updated_at: "2026-03-01T10:00:00Z",
      },
      {
        id: 2,
        name: "Sales",
        strategy: "round-robin",
        alert_time: 15,
        retry_interval: 30,
        call_recording: false,
        updated_at: "2026-03-01T10:00:00Z",
      },
    ] as LegacyQueueRecord[],
    legacyAgents: [
      { id: 1, agent_id: "1001", uri: "sip:1001@pbx.test", available: true, presence: "busyidle", is_teams: false, queue_ids: [1] },
      {
        id: 2,
        agent_id: "1002",
        uri: "sip:1002@pbx.test",
        available: false,
        presence: "away",
        is_teams: true,
        email: "kim@voice.test",
        teams_object_id: "aad-2",
        queue_ids: [],
      },
    ] as LegacyAgentRecord[],
    workflowsV2: [
      {
        id: 11,
        name: "Daytime",
        description: "Office hours",
        version: "1.0",
        definition: { nodes: { a: { type: "hangup" } } },
        auto_sync_holidays: false,
        updated_at: "2026-03-02T10:00:00Z",
      },
      {
        id: 12,
        name: "Night",
        description: "",
        version: "2.1",
        definition: { nodes: { a: { type: "hangup" } } },
        auto_sync_holidays: false,
        updated_at: "2026-03-01T10:00:00Z",
      },
    ] as WorkflowV2Record[],
    defaultWorkflow: "Daytime",
    /** When set, a quick queue sign-in is accepted with this warning. */
    signInWarning: "",
    teamsSync: { success: true, statistics: { created: 1, updated: 2, presence_updated: 3, skipped: 0 }, errors: [] as string[] },
    sessionList: [] as Record<string, unknown>[],
    /** The query texts the sessions list was asked with. */
    sessionQueries: [] as string[],
    sessions: {} as Record<string, CallSession>,
    analytics: {
      overview: {
        total_calls: 12,
        answered_calls: 10,
        abandoned_calls: 2,
        answer_rate: 83.333,
        avg_wait_seconds: 42,
        avg_duration_seconds: 185,
      },
      byAgent: [
        {
          agent_id: "ann@voice.test",
          agent_name: "Ann Lee",
          total_calls: 8,
          answered_calls: 7,
          avg_talk_time_seconds: 200,
          avg_after_call_work_seconds: 30,
          total_talk_time_seconds: 1400,
        },
      ],
      byQueue: [
        {
          queue_name: "support",
          total_calls: 12,
          answered_calls: 10,
          abandoned_calls: 2,
          answer_rate: 83.333,
          avg_wait_seconds: 42,
          max_wait_seconds: 120,
        },
      ],
      hourly: Array.from({ length: 24 }, (_, hour) => ({ hour, call_count: hour >= 8 && hour <= 17 ? hour - 6 : 0 })),
    },
  };
}

/** The voice back end; tests replace or extend its lists and knobs. */
export const voiceBackend = initialVoice();

const param = (value: unknown) => decodeURIComponent(String(value));

export const voiceArea: FakeArea = {
  reset() {
    Object.assign(voiceBackend, initialVoice());
  },
  handlers(at) {
    const v = voiceBackend;
    return [
      // Agents and memberships
      http.get(at("/v1/agents"), ({ request }) => json(pageOf(v.agents, new URL(request.url)))),
      http.patch(at("/v1/agents/:id"), async ({ request, params }) => {
        const body = (await noteBody(`/v1/agents/${param(params.id)}`, request)) as { status: string };
        const agent = v.agents.find((entry) => entry.agent_id === param(params.id));
        if (agent) agent.status = body.status;
        return json({ success: true });
      }),
      http.delete(at("/v1/agents/:id"), ({ params }) => {
        v.agents = v.agents.filter((entry) => entry.agent_id !== param(params.id));
        return json({ success: true });
      }),
      http.post(at("/v1/agents/:agent/queues/:queue/:action"), ({ params }) => {
        const membership = v.memberships.find(
          (entry) => entry.agentLid === param(params.agent) && entry.queue_name === param(params.queue),
        );
        if (membership) {
          membership.signed_in = params.action === "signin" ? 1 : 0;
          membership.signed_in_at = membership.signed_in ? new Date().toISOString() : null;
        }
        return json({ success: true });
      }),
      http.post(at("/agents/sync-from-teams-config"), () =>
        json({
          ...v.teamsSync,
          statistics: { total_users_in_config: 3, processed: 3, errors: v.teamsSync.errors.length, ...v.teamsSync.statistics },
        }),
      ),
      http.post(at("/agents/remove-teams-agents"), () => {
        const removed = v.legacyAgents.filter((agent) => agent.is_teams).length;
        v.legacyAgents = v.legacyAgents.filter((agent) => !agent.is_teams);
        return json({ success: true, statistics: { removed }, message: "Removed" });
      }),
      ...legacyHandlers(at),
      ...workflowV2Handlers(at),
      http.get(at("/agent-queue-memberships"), ({ request }) => {
        const url = new URL(request.url);
        const agent = url.searchParams.get("agent_id");
        const queue = url.searchParams.get("queue_name");
        const items = v.memberships.filter((entry) => (!agent || entry.agentLid === agent) && (!queue || entry.queue_name === queue));
        return json({ items });
      }),
      http.post(at("/agent-queue-memberships"), async ({ request }) => {
        const body = (await noteBody("/agent-queue-memberships", request)) as { agent_id: string; queue_name: string; priority: number };
        if (v.failMembershipFor.includes(body.queue_name)) return json({ detail: "Queue is closed" }, 500);
        v.memberships.push({ agentLid: body.agent_id, queue_name: body.queue_name, priority: body.priority, signed_in: 0 });
        return json({ success: true });
      }),
      http.delete(at("/agent-queue-memberships/:agent/:queue"), ({ params }) => {
        v.memberships = v.memberships.filter(
          (entry) => !(entry.agentLid === param(params.agent) && entry.queue_name === param(params.queue)),
        );
        return json({ success: true });
      }),

      // Queues
      http.get(at("/queues-v2"), ({ request }) => json(pageOf(v.queues, new URL(request.url)))),
      http.get(at("/queues-v2/:name"), ({ params }) => {
        const queue = v.queues.find((entry) => entry.name === param(params.name));
        return queue ? json(queue) : json({ detail: "Not found" }, 404);
      }),
      http.post(at("/queues-v2"), async ({ request }) => {
        const body = (await noteBody("/queues-v2", request)) as VoiceQueueRecord;
        v.queues.push(body);
        return json(body);
      }),
      http.put(at("/queues-v2/:name"), async ({ request, params }) => {
        const name = param(params.name);
        const body = (await noteBody(`/queues-v2/${name}`, request)) as Partial<VoiceQueueRecord>;
        const queue = v.queues.find((entry) => entry.name === name);
        if (queue) Object.assign(queue, body);
        return json(queue);
      }),
      http.delete(at("/queues-v2/:name"), ({ params }) => {
        v.queues = v.queues.filter((entry) => entry.name !== param(params.name));
        return json({ success: true });
      }),

      // Audio files
      http.get(at("/audio-files/sip-audio-base-url"), () => json({ sip_audio_base_url: v.sipAudioBaseUrl })),
      http.get(at("/audio-files"), () => json(v.audioFiles)),
      http.get(at("/audio-files/:id/stream"), () => wav()),
      http.get(at("/audio-files/:id/download"), () => wav()),
      http.get(at("/audio-files/download/:name"), () => wav()),
      http.post(at("/audio-files"), async ({ request }) => {
        const form = await request.formData();
        const file = form.get("file") as File;
        const id = Math.max(0, ...v.audioFiles.map((entry) => Number(entry.id))) + 1;
        const name = (form.get("name") as string | null) ?? file.name;
        v.audioFiles.push({
          id,
          name,
          original_filename: file.name,
          file_size: file.size,
          content_type: file.type,
          created: new Date().toISOString(),
        });
        return json({ id });
      }),
      http.delete(at("/audio-files/:id"), ({ params }) => {
        v.audioFiles = v.audioFiles.filter((entry) => String(entry.id) !== param(params.id));
        return json({ success: true });
      }),

      // Settings
      http.get(at("/settings/phone-system-version"), () => json(v.phoneVersion)),
      http.put(at("/settings/phone-system-version"), async ({ request }) => {
        const body = (await noteBody("/settings/phone-system-version", request)) as { use_new_phone_system: boolean };
        v.phoneVersion = {
          use_new_phone_system: body.use_new_phone_system,
          updated_by: "admin@example.test",
          modified: new Date().toISOString(),
        };
        return json(v.phoneVersion);
      }),
      http.get(at("/phone-config/recording"), () => json(v.recording)),
      http.put(at("/phone-config/recording"), async ({ request }) => {
        const body = (await noteBody("/phone-config/recording", request)) as { enabled: boolean };
        if (v.recordingUpdateError) return json({ error: v.recordingUpdateError });
        v.recording = { enabled: body.enabled };
        return json({ success: true });
      }),

      // Call history, recordings and transcripts
      http.get(at("/call-detail-records-v2/export"), ({ request }) => {
        v.exportQueries.push(new URL(request.url).search);
        return v.exportError ? json({ error: v.exportError }, 500) : csv("caller,agent\nAnn,Bob\n");
      }),
      http.get(at("/call-detail-records-v2"), ({ request }) => json(pageOf(v.groups, new URL(request.url)))),
      http.get(at("/call-detail-records-v2/:id/related"), ({ params }) => json(v.legs[param(params.id)] ?? [])),
      http.get(at("/call-detail-records/export"), () => (v.exportError ? json({ error: v.exportError }, 500) : csv("caller\nAnn\n"))),
      http.get(at("/call-detail-records"), ({ request }) => json(pageOf(v.records, new URL(request.url)))),
      http.get(at("/call-recordings/:key/audio"), () => wav()),
      http.get(at("/callback-recordings/:id/recording"), () => wav()),
      http.get(at("/call-recordings/:uuid/transcript"), ({ params }) => json(v.transcripts[param(params.uuid)] ?? null)),

      // Call details, sessions and analytics
      http.get(at("/sessions"), ({ request }) => {
        const url = new URL(request.url);
        v.sessionQueries.push(url.search);
        const limit = Number(url.searchParams.get("limit") ?? 20);
        const offset = Number(url.searchParams.get("offset") ?? 0);
        return json({ sessions: v.sessionList.slice(offset, offset + limit), total_count: v.sessionList.length });
      }),
      http.get(at("/calls/:id/events"), ({ params }) => json(v.events[param(params.id)] ?? [])),
      http.get(at("/sessions/:id/timeline"), ({ params }) => {
        const session = v.sessions[param(params.id)];
        return session ? json(session) : json({ detail: "Not found" }, 404);
      }),
      http.get(at("/call-analytics/overview"), () => json(v.analytics.overview)),
      http.get(at("/call-analytics/by-agent"), () => json(v.analytics.byAgent)),
      http.get(at("/call-analytics/by-queue"), () => json(v.analytics.byQueue)),
      http.get(at("/call-analytics/hourly-distribution"), () => json(v.analytics.hourly)),
    ];
  },
};

const numericId = (value: unknown) => /^\d+$/.test(String(value));

/** The first-generation workflows, queues and agents of the phone console. */
function legacyHandlers(at: (path: string) => string) {
  const v = voiceBackend;
  const nextId = (items: { id?: unknown }[]) => Math.max(0, ...items.map((item) => Number(item.id))) + 1;
  return [
    http.get(at("/workflows"), ({ request }) => json(pageOf(v.workflows, new URL(request.url)))),
    http.post(at("/workflows"), async ({ request }) => {
      const body = (await noteBody("/workflows", request)) as WorkflowRecord;
      const created = { ...body, id: nextId(v.workflows), created_at: new Date().toISOString(), updated_at: new Date().toISOString() };
      v.workflows.push(created);
      return json(created);
    }),
    http.get(at("/workflows/:id/holiday-nodes"), ({ params }) => {
      const workflow = v.workflows.find((entry) => String(entry.id) === params.id);
      const nodes = Object.values(
        (workflow?.definition as { nodes?: Record<string, { type?: string; conditions?: { type?: string }[] }> })?.nodes ?? {},
      );
      const has = nodes.some((node) => node.type === "conditional" && node.conditions?.some((condition) => condition.type === "holiday"));
      return json({ success: true, data: { has_holiday_conditions: has } });
    }),
    http.post(at("/workflows/:id/sync-holidays"), () => json({ success: true, message: "Holidays synced" })),
    http.get(at("/workflows/:id"), ({ params }) => {
      if (!numericId(params.id)) return undefined;
      const workflow = v.workflows.find((entry) => String(entry.id) === params.id);
      return workflow ? json(workflow) : json({ detail: "Not found" }, 404);
    }),
    http.put(at("/workflows/:id"), async ({ request, params }) => {
      const body = (await noteBody(`/workflows/${params.id}`, request)) as Partial<WorkflowRecord>;
      const workflow = v.workflows.find((entry) => String(entry.id) === params.id);
      if (workflow) Object.assign(workflow, body, { updated_at: new Date().toISOString() });
      return json(workflow);
    }),
    http.delete(at("/workflows/:id"), ({ params }) => {
      v.workflows = v.workflows.filter((entry) => String(entry.id) !== params.id);
      return json({ success: true });
    }),

    http.get(at("/queues"), ({ request }) => json(pageOf(v.legacyQueues, new URL(request.url)))),
    http.post(at("/queues"), async ({ request }) => {
      const body = (await noteBody("/queues", request)) as LegacyQueueRecord;
      const created = { ...body, id: nextId(v.legacyQueues), updated_at: new Date().toISOString() };
      v.legacyQueues.push(created);
      return json(created);
    }),
    http.get(at("/queues/:id"), ({ params }) => {
      if (!numericId(params.id)) return undefined;
      const queue = v.legacyQueues.find((entry) => String(entry.id) === params.id);
      return queue ? json(queue) : json({ detail: "Not found" }, 404);
    }),
    http.put(at("/queues/:id"), async ({ request, params }) => {
      const body = (await noteBody(`/queues/${params.id}`, request)) as Partial<LegacyQueueRecord>;
      const queue = v.legacyQueues.find((entry) => String(entry.id) === params.id);
      if (queue) Object.assign(queue, body);
      return json(queue);
    }),
    http.delete(at("/queues/:id"), ({ params }) => {
      v.legacyQueues = v.legacyQueues.filter((entry) => String(entry.id) !== params.id);
      return json({ success: true });
    }),

    http.get(at("/agents"), ({ request }) => json(pageOf(v.legacyAgents, new URL(request.url)))),
    http.post(at("/agents"), async ({ request }) => {
      const body = (await noteBody("/agents", request)) as LegacyAgentRecord;
      const created = { ...body, id: nextId(v.legacyAgents) };
      v.legacyAgents.push(created);
      return json(created);
    }),
    http.post(at("/agents/:agent/:action/:queue"), ({ params }) => {
      if (params.action !== "sign-in-queue" && params.action !== "sign-out-queue") return undefined;
      const agent = v.legacyAgents.find((entry) => String(entry.id) === params.agent);
      const queue = Number(params.queue);
      if (agent)
        agent.queue_ids =
          params.action === "sign-in-queue" ? [...(agent.queue_ids ?? []), queue] : (agent.queue_ids ?? []).filter((id) => id !== queue);
      const signingIn = params.action === "sign-in-queue";
      return json({
        success: true,
        message: signingIn ? "Signed in to queue" : "Signed out from queue",
        warning: signingIn && v.signInWarning ? v.signInWarning : null,
      });
    }),
    http.get(at("/agents/:id"), ({ params }) => {
      if (!numericId(params.id)) return undefined;
      const agent = v.legacyAgents.find((entry) => String(entry.id) === params.id);
      return agent ? json(agent) : json({ detail: "Not found" }, 404);
    }),
    http.put(at("/agents/:id"), async ({ request, params }) => {
      const body = (await noteBody(`/agents/${params.id}`, request)) as Partial<LegacyAgentRecord>;
      const agent = v.legacyAgents.find((entry) => String(entry.id) === params.id);
      if (agent) Object.assign(agent, body);
      return json(agent);
    }),
    http.delete(at("/agents/:id"), ({ params }) => {
      v.legacyAgents = v.legacyAgents.filter((entry) => String(entry.id) !== params.id);
      return json({ success: true, message: "Deleted" });
    }),
  ];
}

/** The second-generation workflows and the default-workflow setting. */
function workflowV2Handlers(at: (path: string) => string) {
  const v = voiceBackend;
  const find = (id: unknown) => v.workflowsV2.find((entry) => String(entry.id) === String(id));
  return [
    http.get(at("/config-v2/default_workflow"), () => json({ key: "default_workflow", value: v.defaultWorkflow })),
    http.get(at("/workflows-v2"), ({ request }) => json(pageOf(v.workflowsV2, new URL(request.url)))),
    http.post(at("/workflows-v2"), async ({ request }) => {
      const body = (await noteBody("/workflows-v2", request)) as WorkflowV2Record;
      v.workflowsV2.push({
        ...body,
        id: Math.max(0, ...v.workflowsV2.map((entry) => Number(entry.id))) + 1,
        updated_at: new Date().toISOString(),
      });
      return json({ success: true });
    }),
    http.post(at("/workflows-v2/:id/set-default"), ({ params }) => {
      const workflow = find(params.id);
      if (workflow) v.defaultWorkflow = workflow.name;
      return json({ message: `Default workflow set to ${workflow?.name}` });
    }),
    http.post(at("/workflows-v2/:id/sync-holidays"), () => json({ success: true, message: "Holidays synced" })),
    http.get(at("/workflows-v2/:id"), ({ params }) => {
      const workflow = find(params.id);
      return workflow ? json(workflow) : json({ detail: "Not found" }, 404);
    }),
    http.put(at("/workflows-v2/:id"), async ({ request, params }) => {
      const body = (await noteBody(`/workflows-v2/${params.id}`, request)) as Partial<WorkflowV2Record>;
      const workflow = find(params.id);
      if (workflow) Object.assign(workflow, body, { updated_at: new Date().toISOString() });
      return json(workflow);
    }),
    http.delete(at("/workflows-v2/:id"), ({ params }) => {
      v.workflowsV2 = v.workflowsV2.filter((entry) => String(entry.id) !== params.id);
      return json({ success: true });
    }),
  ];
}
