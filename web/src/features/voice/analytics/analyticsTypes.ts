// Records the voice back end answers with; only the fields the screens read are typed.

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
