export interface CurrentCall {
  call_id: string;
  caller_name?: string | null;
  caller_number?: string | null;
}

export interface PresenceEntry {
  display_name: string;
  availability: string;
  activity: string;
  last_updated?: string | null;
  current_call?: CurrentCall | null;
  signed_in_queues?: string[] | null;
}

export type PresenceMap = Record<string, PresenceEntry>;

export interface CallMetadata {
  ticket_id?: string | number | null;
  ticket_number?: string | null;
  ticket_summary?: string | null;
  board?: string | null;
  status?: string | null;
  priority_name?: string | null;
  company?: string | null;
  user_name?: string | null;
  user_email?: string | null;
  callback_type?: string | null;
  reason?: string | null;
  created_at?: string | null;
}

export interface PhoneActivity {
  call_id: string;
  queue_id?: string | number | null;
  queue_name?: string | null;
  caller_name?: string | null;
  caller_number?: string | null;
  entry_time?: string | null;
  direction?: string | null;
  status?: string | null;
  is_callback?: boolean;
  save_spot_used?: boolean;
  ticket_id?: string | number | null;
  ticket_number?: string | null;
  ticket_summary?: string | null;
  caller_name_audio_id?: string | null;
  metadata?: CallMetadata | null;
}

export interface ChatActivity {
  chat_id: string | number;
  queue_id?: string | number | null;
  queue_name?: string | null;
  client_name?: string | null;
  client_email?: string | null;
  client_location?: string | null;
  entry_time?: string | null;
  is_guest?: boolean;
  ticket_id?: string | number | null;
  ticket_summary?: string | null;
}

export type QueueItem = (PhoneActivity & { activity_type: "call" }) | (ChatActivity & { activity_type: "chat" });

export type HudWidgetType = "presence" | "queueActivity" | "stats" | "alerts";

export interface HudWidget {
  id: string;
  title: string;
  type: HudWidgetType | string;
  nameFilter?: string;
  statusFilter?: string[];
  columnCount?: number;
  activityTypes?: string[];
  showMetrics?: string[];
  alertTypes?: string[];
}

export interface GridItem {
  i: string;
  x: number;
  y: number;
  w: number;
  h: number;
  minH?: number;
  minW?: number;
}

export type LayoutSet = Record<string, GridItem[]>;

/** A named board: a tab ("main" or "tab-{ms}"), or a saved layout ("layout-{ms}"). */
export interface HudBoard {
  id: string;
  name: string;
  layouts: LayoutSet;
  widgets: HudWidget[];
  createdAt: string;
  updatedAt?: string;
}

export type HudDashboardTab = HudBoard;
export type HudSavedLayout = HudBoard;

export interface HudUndoEntry {
  layouts: LayoutSet;
  widgets: HudWidget[];
  timestamp: number;
  action: string;
}
