// Records the voice back end answers with; only the fields the screens read are typed.

export interface VoiceAgentRecord {
  agent_id: string;
  username?: string | null;
  sip_uri?: string | null;
  status?: string | null;
  presence?: string | null;
  is_teams_user?: boolean;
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
