// Records the voice back end answers with; only the fields the screens read are typed.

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

export interface HudQueue {
  id: number | string;
  name: string;
}
