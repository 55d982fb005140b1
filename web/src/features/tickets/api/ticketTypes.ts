export interface ReadMark {
  user: number | string;
  read_at: string;
}

export interface TicketListItem {
  id: number;
  summary: string;
  status: string;
  closed_flag: boolean;
  priority?: { name?: string } | null;
  record_type?: string | null;
  contact_name?: string | null;
  entered_date_utc?: string | null;
  last_updated_utc?: string | null;
  read_status?: ReadMark[] | null;
}

export interface TicketListResponse {
  count: number;
  next: string | null;
  previous: string | null;
  results: TicketListItem[];
  counts: { total: number; open: number; closed: number };
}

export const emptyTicketList = (): TicketListResponse => ({
  count: 0,
  next: null,
  previous: null,
  results: [],
  counts: { total: 0, open: 0, closed: 0 },
});

/** The back end's ticket pages hold 20 tickets. */
export const TICKET_PAGE_SIZE = 20;
export const pageCount = (count: number) => Math.ceil(count / TICKET_PAGE_SIZE);

/** Every filter of the ticket lists, in the order the list query sends them. */
export const TICKET_FILTER_KEYS = [
  "search",
  "summary",
  "closed_flag",
  "sort_by",
  "sort_order",
  "id",
  "status",
  "priority",
  "contact_name",
  "entered_date",
  "entered_date_from",
  "entered_date_to",
  "last_updated_from",
  "last_updated_to",
] as const;

export type TicketFilterKey = (typeof TICKET_FILTER_KEYS)[number];
/** The filters whose values are free text. */
export type TextFilterKey = Exclude<TicketFilterKey, "closed_flag" | "sort_order">;

export type TicketFilters = { [K in TextFilterKey]?: string } & { closed_flag?: boolean; sort_order?: "asc" | "desc" };

export interface Ticket {
  id: number;
  summary?: string | null;
  initial_description?: string | null;
  status?: string | null;
  closed_flag?: boolean;
  priority?: { name?: string } | null;
  record_type?: string | null;
  resources_detail?: { identifier?: string; name?: string }[] | null;
  entered_date_utc?: string | null;
  contact_name?: string | null;
  contact_phone_number?: string | null;
  call_scheduling_available?: boolean;
  link?: string | null;
}

export interface TimelineItem {
  id: number | string;
  type?: string;
  text?: string | null;
  detail_description_flag?: boolean;
  created_by?: string | null;
  created_by_name?: string | null;
  date_created: string;
  file_name?: string;
  size?: number;
  document_type?: string;
  guid?: string;
}

export interface TimelinePage {
  results: TimelineItem[];
  next: string | null;
}

export interface StatusOption {
  id: number | string;
  name: string;
}

export interface TicketGuideEvent {
  partial?: {
    type?: string;
    content?: string;
    field?: string;
    impact?: string;
    workflow?: string;
    priority?: string;
  };
  [key: string]: unknown;
}

export interface SlaSelection {
  _raw?: { impact?: string; workflow?: string; priority?: string };
}

export interface CreateTicketInput {
  summary: string;
  description: string;
  type?: string;
  subtype?: string;
  item?: string;
  sla_policy?: SlaSelection[];
  contact_id?: number | string;
}

export interface CallbackStatus {
  exists: boolean;
  state?: string;
}
