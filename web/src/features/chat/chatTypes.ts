export type ChatTab = "all" | "my";

export interface ChatPerson {
  uuid?: string;
  name?: string;
  email?: string;
  type?: string;
}

export interface ChatClient extends ChatPerson {
  company?: string | null;
}

export interface UserTag {
  name: string;
  uuid: string;
}

export interface TicketTag {
  id: number;
  summary: string;
  link?: string | null;
}

export interface ChatTags {
  user_tags: UserTag[];
  ticket_tags: TicketTag[];
  device_tags: { name: string }[];
}

export interface ClientTicket {
  id: number;
  summary: string;
  status?: string;
  link?: string | null;
}

/** One chat of the list; dates are date values. */
export interface ChatRecord {
  id: number;
  client: ChatClient | null;
  member: ChatPerson | null;
  invited_user: ChatPerson | null;
  queue: { id: number; name: string } | null;
  is_pending_queue_transfer: boolean;
  is_active: boolean;
  is_answered: boolean;
  answered_at: Date | null;
  answered_by: ChatPerson | null;
  is_closed: boolean;
  closed_at: Date | null;
  closed_by: { uuid?: string; name?: string } | null;
  created: Date | null;
  updated: Date | null;
  timestamp: Date | null;
  unread_count: number;
  client_ip_address: string | null;
  client_location: string | null;
  client_verified: boolean;
  client_verified_at: Date | null;
  verification_pending: boolean;
  verification_sent_at: Date | null;
  verification_allowed: boolean;
  tags: ChatTags;
  client_tickets: ClientTicket[] | null;
}

export interface ChatMessage {
  id: string | number;
  text: string;
  message_type: string;
  sender: ChatPerson;
  timestamp: Date;
  optimistic?: boolean;
  confirmed?: boolean;
  wasOptimistic?: boolean;
  failed?: boolean;
  clientMessageId?: string;
}

export interface TypingUser {
  uuid: string;
  name: string;
  email?: string;
}

export interface AgentQueue {
  id: number;
  name: string;
  is_signed_in: boolean;
}

export interface Agent {
  uuid: string;
  name: string;
  email: string;
  status: string;
  queues: AgentQueue[];
}

export const emptyTags = (): ChatTags => ({ user_tags: [], ticket_tags: [], device_tags: [] });
