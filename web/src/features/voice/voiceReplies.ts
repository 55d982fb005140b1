import { z } from "zod/mini";
import {
  anyReply,
  count,
  dateText,
  flag,
  id,
  optionalDateText,
  optionalFlag,
  optionalNumber,
  optionalText,
  pagedListOf,
  record,
  text,
  type Reply,
} from "@/lib/api/replyShapes";
import type {
  AgentAnalytics,
  AnalyticsOverview,
  AudioFileRecord,
  CallDetailGroup,
  CallDetailRecord,
  CallEvent,
  CallLeg,
  CallSession,
  CallSessionSummary,
  CallTranscript,
  HolidayNodesAnswer,
  HourlyCount,
  HudQueue,
  LegacyAgentRecord,
  LegacyQueueRecord,
  MyAgentStatus,
  PhoneSystemVersion,
  QueueAnalytics,
  QueueMembership,
  QueueSignInResult,
  RecordingConfig,
  SessionsAnswer,
  TeamsSyncResult,
  VoiceAgentRecord,
  VoiceQueueRecord,
  WorkflowRecord,
  WorkflowV2Record,
} from "./voiceTypes";

const details = z.catch(z.optional(z.record(z.string(), z.unknown())), undefined);
const textList = z.catch(z.optional(z.array(z.string())), undefined);

export const agentReply: Reply<VoiceAgentRecord> = record({
  agent_id: z.string(),
  username: optionalText,
  sip_uri: optionalText,
  status: optionalText,
  presence: optionalText,
  is_teams_user: optionalFlag,
});

export const queueReply: Reply<VoiceQueueRecord> = record({
  name: z.string(),
  queue_name: text,
  display_name: text,
  description: optionalText,
  strategy: optionalText,
  max_wait_time: optionalNumber,
  max_size: optionalNumber,
  priority: optionalNumber,
  is_formal: optionalFlag,
  time_base_score: z.catch(z.optional(z.union([z.string(), z.number()])), undefined),
  tier_rule_wait_second: optionalNumber,
  tier_rules_apply: optionalFlag,
  tier_rule_wait_multiply_level: optionalFlag,
  tier_rule_no_agent_no_wait: optionalFlag,
  discard_abandoned_after: optionalNumber,
  abandoned_resume_allowed: optionalFlag,
  max_wait_time_with_no_agent: optionalNumber,
  max_wait_time_with_no_agent_time_reached: optionalNumber,
  record_template: optionalText,
  calls_answered_threshold: optionalNumber,
  calls_abandoned_threshold: optionalNumber,
  ring_progressively_delay: optionalNumber,
  agent_no_answer_status: optionalText,
  skip_agents_with_external_calls: optionalFlag,
  moh_sound: optionalText,
  announce_sound: optionalText,
  announce_frequency: optionalNumber,
});

export const membershipsReply: Reply<{ items?: QueueMembership[] }> = record({
  items: z.optional(
    z.array(
      record({
        agentLid: z.string(),
        queue_name: z.string(),
        priority: optionalNumber,
        signed_in: optionalNumber,
        signed_in_at: optionalDateText,
      }),
    ),
  ),
});

export const audioFilesReply: Reply<AudioFileRecord[]> = z.array(
  record({
    id,
    name: optionalText,
    original_filename: optionalText,
    file_size: optionalNumber,
    content_type: optionalText,
    created: optionalDateText,
  }),
);

export const sipAudioBaseUrlReply = record({ sip_audio_base_url: optionalText });

export const phoneSystemVersionReply: Reply<PhoneSystemVersion> = record({
  use_new_phone_system: flag,
  updated_by: optionalText,
  modified: optionalDateText,
});

export const recordingConfigReply: Reply<RecordingConfig> = record({ enabled: optionalFlag, error: optionalText });

export const teamsSyncReply: Reply<TeamsSyncResult> = record({
  success: z.boolean(),
  statistics: z.catch(
    z.optional(
      record({
        total_users_in_config: optionalNumber,
        processed: optionalNumber,
        created: optionalNumber,
        updated: optionalNumber,
        skipped: optionalNumber,
        errors: optionalNumber,
        presence_updated: optionalNumber,
        removed: optionalNumber,
      }),
    ),
    undefined,
  ),
  errors: textList,
  error: optionalText,
  message: optionalText,
});

export const queueSignInReply: Reply<QueueSignInResult> = record({
  success: z.boolean(),
  message: optionalText,
  warning: optionalText,
  warnings: textList,
});

export const myAgentStatusReply: Reply<MyAgentStatus> = record({
  is_agent: flag,
  agent: z.nullish(
    record({
      agent_id: z.string(),
      uri: optionalText,
      presence: optionalText,
      queues: z.catch(z.optional(z.array(z.unknown())), undefined),
      available_queues: z.optional(z.array(record({ id, name: text, strategy: optionalText, is_signed_in: optionalFlag }))),
    }),
  ),
});

export const hudQueuesReply: Reply<HudQueue[]> = z.array(record({ id, name: text }));

export const legacyQueueReply: Reply<LegacyQueueRecord> = record({
  id,
  name: text,
  strategy: optionalText,
  music: optionalText,
  alert_time: optionalNumber,
  retry_interval: optionalNumber,
  call_recording: optionalFlag,
});

export const legacyAgentReply: Reply<LegacyAgentRecord> = record({
  id: z.optional(id),
  agent_id: z.string(),
  uri: optionalText,
  available: optionalFlag,
  presence: optionalText,
  is_teams: optionalFlag,
  teams_object_id: optionalText,
  email: optionalText,
  queue_ids: z.catch(z.optional(z.array(id)), undefined),
});

export const workflowReply: Reply<WorkflowRecord> = record({
  id,
  name: text,
  is_default: optionalFlag,
  auto_sync_holidays: optionalFlag,
  definition: z.unknown(),
});

export const workflowV2Reply: Reply<WorkflowV2Record> = record({
  id,
  name: text,
  description: optionalText,
  version: z.catch(z.optional(z.union([z.string(), z.number()])), undefined),
  definition: z.unknown(),
  auto_sync_holidays: optionalFlag,
});

export const holidayNodesReply: Reply<HolidayNodesAnswer> = record({
  success: z.boolean(),
  data: z.catch(z.optional(record({ has_holiday_conditions: optionalFlag })), undefined),
});

export const successReply = record({ success: z.boolean(), message: optionalText });
export const setDefaultReply = z.pipe(
  z.nullish(record({ message: optionalText })),
  z.transform((value) => value ?? {}),
);
export const configReply = record({ value: z.unknown() });

const sessionSummary: Reply<CallSessionSummary> = record({
  session_id: z.string(),
  session_type: optionalText,
  customer_number: optionalText,
  customer_name: optionalText,
  status: optionalText,
  calls_count: optionalNumber,
  queue: optionalText,
  created_at: optionalDateText,
  updated_at: optionalDateText,
});

export const sessionsReply: Reply<SessionsAnswer> = record({
  sessions: z.array(sessionSummary),
  total_count: count,
});

export const sessionTimelineReply: Reply<CallSession | null> = z.nullable(
  record({
    session_id: z.string(),
    status: optionalText,
    session_type: optionalText,
    created_at: optionalDateText,
    updated_at: optionalDateText,
    customer_number: optionalText,
    customer_name: optionalText,
    queue: optionalText,
    workflow: optionalText,
    calls: z.optional(
      z.array(
        record({
          call_id: z.string(),
          call_type: optionalText,
          parent_call_id: optionalText,
          direction: optionalText,
          caller_number: optionalText,
          called_number: optionalText,
          status: optionalText,
          start_time: optionalDateText,
          end_time: optionalDateText,
        }),
      ),
    ),
    timeline: z.optional(
      z.array(
        record({
          event_type: text,
          call_id: optionalText,
          call_type: optionalText,
          timestamp: dateText,
          data: details,
        }),
      ),
    ),
  }),
);

export const callEventsReply: Reply<CallEvent[]> = z.array(record({ id, event_type: text, timestamp: dateText, event_data: details }));

export const callDetailGroupReply: Reply<CallDetailGroup> = record({
  call_group_id: z.string(),
  primary_cdr_id: id,
  group_start_time: optionalDateText,
  caller_name: optionalText,
  caller_number: optionalText,
  last_agent: optionalText,
  last_queue_name: optionalText,
  is_callback: optionalFlag,
  call_recordings: textList,
  callback_recordings: textList,
  callback_ids: textList,
  disposition: optionalText,
  total_duration_seconds: optionalNumber,
  wait_seconds: optionalNumber,
  answered_time: optionalDateText,
});

export const callLegsReply: Reply<CallLeg[]> = z.array(
  record({
    call_uuid: z.string(),
    direction: optionalText,
    destination_number: optionalText,
    cc_agent: optionalText,
    cc_side: optionalText,
    is_callback: optionalFlag,
    callback_id: optionalText,
    disposition: optionalText,
    start_time: optionalDateText,
    duration_seconds: optionalNumber,
    hangup_cause: optionalText,
    call_recording_path: optionalText,
    recording_url: optionalText,
    callback_recording_path: optionalText,
    raw_cdr: details,
  }),
);

export const callDetailRecordReply: Reply<CallDetailRecord> = record({
  id,
  call_uuid: text,
  start_time: optionalDateText,
  end_time: optionalDateText,
  answer_time: optionalDateText,
  caller_display_name: optionalText,
  caller_number: optionalText,
  cc_agent: optionalText,
  queue_name: optionalText,
  is_callback: optionalFlag,
  call_recording_path: optionalText,
  recording_url: optionalText,
  callback_recording_path: optionalText,
  callback_id: optionalText,
  disposition: optionalText,
  duration_seconds: optionalNumber,
  wait_seconds: optionalNumber,
  hold_seconds: optionalNumber,
  progress_seconds: optionalNumber,
  hangup_cause: optionalText,
  direction: optionalText,
  call_type: optionalText,
  raw_cdr: details,
});

export const analyticsOverviewReply: Reply<AnalyticsOverview> = record({
  total_calls: count,
  answered_calls: count,
  abandoned_calls: count,
  answer_rate: count,
  avg_wait_seconds: optionalNumber,
  avg_duration_seconds: optionalNumber,
});

export const agentAnalyticsReply: Reply<AgentAnalytics[]> = z.array(
  record({
    agent_id: text,
    agent_name: optionalText,
    total_calls: count,
    answered_calls: count,
    avg_talk_time_seconds: optionalNumber,
    avg_after_call_work_seconds: optionalNumber,
    total_talk_time_seconds: optionalNumber,
  }),
);

export const queueAnalyticsReply: Reply<QueueAnalytics[]> = z.array(
  record({
    queue_name: text,
    total_calls: count,
    answered_calls: count,
    abandoned_calls: count,
    answer_rate: count,
    avg_wait_seconds: optionalNumber,
    max_wait_seconds: optionalNumber,
  }),
);

export const hourlyReply: Reply<HourlyCount[]> = z.array(record({ hour: z.number(), call_count: count }));

export const transcriptReply: Reply<CallTranscript | null> = z.nullable(
  record({
    segment_count: count,
    total_duration_ms: count,
    segments: z.array(record({ speaker: text, start_time_ms: count, text, sequence_number: count })),
  }),
);

export const pages = {
  agents: pagedListOf(agentReply),
  queues: pagedListOf(queueReply),
  legacyQueues: pagedListOf(legacyQueueReply),
  legacyAgents: pagedListOf(legacyAgentReply),
  workflows: pagedListOf(workflowReply),
  workflowsV2: pagedListOf(workflowV2Reply),
  callDetailRecords: pagedListOf(callDetailRecordReply),
  callDetailGroups: pagedListOf(callDetailGroupReply),
};

export { anyReply };
