export interface Client {
  uuid: string;
  id: number;
  name: string;
  email: string;
  role: string;
  company: string;
  company_id?: number;
  join_date: string;
  device_assignment_count?: number;
  first_name?: string;
  last_name?: string;
}

export interface ClientDetails {
  uuid: string;
  name: string;
  email: string;
  company: string;
  join_date: string | null;
  role: string;
}

/** The part of a client the user dialog shows and changes. */
export type EditableClient = Pick<ClientDetails, "uuid" | "name" | "email" | "company" | "join_date" | "role">;

export interface Contact {
  id: number;
  first_name: string;
  last_name?: string | null;
  email?: string | null;
  company?: string | null;
}

export interface ClientTicket {
  id: number;
  summary: string;
  status: string;
  closed_flag: boolean;
  board_name?: string | null;
  priority?: { name?: string | null } | null;
  record_type?: string | null;
  last_updated_utc?: string | null;
  link?: string | null;
}

export interface TicketCounts {
  total: number;
  open: number;
  closed: number;
}

export interface ClientTicketsAnswer {
  results: ClientTicket[];
  count: number;
  counts?: TicketCounts;
}
