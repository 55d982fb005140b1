// Records the voice back end answers with; only the fields the screens read are typed.

export interface VoicePage<T> {
  items: T[];
  total: number;
  page: number;
  total_pages: number;
}

export interface VoiceAgentRecord {
  agent_id: string;
  username?: string | null;
  sip_uri?: string | null;
  status?: string | null;
  presence?: string | null;
  is_teams_user?: boolean;
}

export type QueueStrategy = "ring-all" | "sequential" | "longest-idle-agent" | "round-robin";

export interface VoiceQueueRecord {
  name: string;
  queue_name: string;
  display_name: string;
  description?: string | null;
  strategy?: string | null;
  max_wait_time?: number | null;
  max_size?: number | null;
  priority?: number | null;
  is_formal?: boolean | null;
  time_base_score?: string | number | null;
  tier_rule_wait_second?: number | null;
  tier_rules_apply?: boolean | null;
  tier_rule_wait_multiply_level?: boolean | null;
  tier_rule_no_agent_no_wait?: boolean | null;
  discard_abandoned_after?: number | null;
  abandoned_resume_allowed?: boolean | null;
  max_wait_time_with_no_agent?: number | null;
  max_wait_time_with_no_agent_time_reached?: number | null;
  record_template?: string | null;
  calls_answered_threshold?: number | null;
  calls_abandoned_threshold?: number | null;
  ring_progressively_delay?: number | null;
  agent_no_answer_status?: string | null;
  skip_agents_with_external_calls?: boolean | null;
  moh_sound?: string | null;
  announce_sound?: string | null;
  announce_frequency?: number | null;
}

export interface QueueMembership {
  agentLid: string;
  queue_name: string;
  priority?: number | null;
  signed_in?: number | null;
  signed_in_at?: string | null;
}

export interface NewQueueMembership {
  agent_id: string;
  queue_name: string;
  priority: number;
}

export interface AudioFileRecord {
  id: number | string;
  name?: string | null;
  original_filename?: string | null;
  file_size?: number | null;
  content_type?: string | null;
  created?: string | null;
}

export interface PhoneSystemVersion {
  use_new_phone_system: boolean;
  updated_by?: string | null;
  modified?: string | null;
}

export interface RecordingConfig {
  enabled?: boolean;
  error?: string | null;
}

export interface TeamsSyncStatistics {
  total_users_in_config?: number;
  processed?: number;
  created?: number;
  updated?: number;
  skipped?: number;
  errors?: number;
  presence_updated?: number;
  removed?: number;
}

export interface TeamsSyncResult {
  success: boolean;
  statistics?: TeamsSyncStatistics;
  errors?: string[];
  error?: string | null;
  message?: string;
}

/** Answers of the sign-in and sign-out calls of the first-generation agents. */
export interface QueueSignInResult {
  success: boolean;
  message?: string;
  warning?: string | null;
  warnings?: string[];
}

export interface MyAgentQueue {
  id: number | string;
  name: string;
  strategy?: string;
  is_signed_in?: boolean;
}

export interface MyAgentStatus {
  is_agent: boolean;
  agent?: {
    agent_id: string;
    uri?: string;
    presence?: string;
    queues?: unknown[];
    available_queues?: MyAgentQueue[];
  } | null;
}

export interface HudQueue {
  id: number | string;
  name: string;
}

/** First-generation queue (`/queues`). */
export interface LegacyQueueRecord {
  id: number | string;
  name: string;
  strategy?: string;
  music?: string | null;
  alert_time?: number;
  retry_interval?: number;
  call_recording?: boolean;
  [field: string]: unknown;
}

/** First-generation agent (`/agents`). */
export interface LegacyAgentRecord {
  id?: number | string;
  agent_id: string;
  uri?: string;
  available?: boolean;
  presence?: string;
  is_teams?: boolean;
  teams_object_id?: string | null;
  email?: string | null;
  queue_ids?: (number | string)[];
  [field: string]: unknown;
}

export interface WorkflowRecord {
  id: number | string;
  name: string;
  is_default?: boolean;
  auto_sync_holidays?: boolean;
  definition?: unknown;
  [field: string]: unknown;
}

export interface WorkflowV2Record {
  id: number | string;
  name: string;
  description?: string | null;
  version?: string | number | null;
  definition?: unknown;
  auto_sync_holidays?: boolean;
  [field: string]: unknown;
}

export interface HolidayNodesAnswer {
  success: boolean;
  data?: { has_holiday_conditions?: boolean };
}

export interface SessionsAnswer {
  sessions: CallSessionSummary[];
  total_count: number;
}

export interface CallSessionSummary {
  session_id: string;
  session_type?: string;
  customer_number?: string;
  customer_name?: string;
  status?: string;
  calls_count?: number;
  queue?: string;
  created_at?: string;
  updated_at?: string;
  [field: string]: unknown;
}

export interface CallEvent {
  id: number | string;
  event_type: string;
  timestamp: string;
  event_data?: Record<string, unknown> | null;
}

export interface SessionCall {
  call_id: string;
  call_type?: string | null;
  parent_call_id?: string | null;
  direction?: string | null;
  caller_number?: string | null;
  called_number?: string | null;
  status?: string | null;
  start_time?: string | null;
  end_time?: string | null;
}

export interface SessionTimelineEvent {
  event_type: string;
  call_id?: string | null;
  call_type?: string | null;
  timestamp: string;
  data?: Record<string, unknown> | null;
}

export interface CallSession {
  session_id: string;
  status?: string | null;
  session_type?: string | null;
  created_at?: string | null;
  updated_at?: string | null;
  customer_number?: string | null;
  customer_name?: string | null;
  queue?: string | null;
  workflow?: string | null;
  calls?: SessionCall[];
  timeline?: SessionTimelineEvent[];
}

export interface CallDetailGroup {
  call_group_id: string;
  primary_cdr_id: string | number;
  group_start_time?: string | null;
  caller_name?: string | null;
  caller_number?: string | null;
  last_agent?: string | null;
  last_queue_name?: string | null;
  is_callback?: boolean | null;
  call_recordings?: string[] | null;
  callback_recordings?: string[] | null;
  callback_ids?: string[] | null;
  disposition?: string | null;
  total_duration_seconds?: number | null;
  wait_seconds?: number | null;
  answered_time?: string | null;
}

export interface CallLeg {
  call_uuid: string;
  direction?: string | null;
  destination_number?: string | null;
  cc_agent?: string | null;
  cc_side?: string | null;
  is_callback?: boolean | null;
  callback_id?: string | null;
  disposition?: string | null;
  start_time?: string | null;
  duration_seconds?: number | null;
  hangup_cause?: string | null;
  call_recording_path?: string | null;
  recording_url?: string | null;
  callback_recording_path?: string | null;
  raw_cdr?: Record<string, unknown> | null;
}

export interface CallDetailRecord {
  id: number | string;
  call_uuid: string;
  start_time?: string | null;
  end_time?: string | null;
  answer_time?: string | null;
  caller_display_name?: string | null;
  caller_number?: string | null;
  cc_agent?: string | null;
  queue_name?: string | null;
  is_callback?: boolean | null;
  call_recording_path?: string | null;
  recording_url?: string | null;
  callback_recording_path?: string | null;
  callback_id?: string | null;
  disposition?: string | null;
  duration_seconds?: number | null;
  wait_seconds?: number | null;
  hold_seconds?: number | null;
  progress_seconds?: number | null;
  hangup_cause?: string | null;
  direction?: string | null;
  call_type?: string | null;
  raw_cdr?: Record<string, unknown> | null;
}

export interface TranscriptSegment {
  speaker: string;
  start_time_ms: number;
  text: string;
  sequence_number: number;
}

export interface CallTranscript {
  segment_count: number;
  total_duration_ms: number;
  segments: TranscriptSegment[];
}

export interface AnalyticsOverview {
  total_calls: number;
  answered_calls: number;
  abandoned_calls: number;
  answer_rate: number;
  avg_wait_seconds?: number | null;
  avg_duration_seconds?: number | null;
}

export interface AgentAnalytics {
  agent_id: string;
  agent_name?: string | null;
  total_calls: number;
  answered_calls: number;
  avg_talk_time_seconds?: number | null;
  avg_after_call_work_seconds?: number | null;
  total_talk_time_seconds?: number | null;
}

export interface QueueAnalytics {
  queue_name: string;
  total_calls: number;
  answered_calls: number;
  abandoned_calls: number;
  answer_rate: number;
  avg_wait_seconds?: number | null;
  max_wait_seconds?: number | null;
}

export interface HourlyCount {
  hour: number;
  call_count: number;
}
