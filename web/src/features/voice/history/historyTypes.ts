// Records the voice back end answers with; only the fields the screens read are typed.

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
