import { z } from "zod/mini";
import { flag, optionalNumber, optionalText, record, successMessage, text, type Reply } from "@/lib/api/replyShapes";

export interface MemberEmail {
  uuid: string;
  name: string;
  email: string;
}

export interface ChatQueue {
  id: number;
  name: string;
  description?: string | null;
  is_default: boolean;
  show_in_widget: boolean;
  online_agent_count?: number;
}

export interface QueueMember {
  user_uuid: string;
  first_name?: string | null;
  last_name?: string | null;
  email: string;
  is_signed_in: boolean;
}

export interface MyQueueStatus {
  queue_id: number;
  queue_name: string;
  is_signed_in: boolean;
}

export interface BoardMapping {
  board_id: number;
  board_name: string;
  queue_id: number | null;
  queue_name: string | null;
  mapping_id: number | null;
}

export interface QueueAgentWire {
  uuid: string;
  name: string;
  email: string;
  status: string;
  queues?: { id: number; name: string; is_signed_in: boolean }[];
}

const queue: Reply<ChatQueue> = record({
  id: z.number(),
  name: text,
  description: optionalText,
  is_default: flag,
  show_in_widget: flag,
  online_agent_count: optionalNumber,
});

export const queuesReply = record({ queues: z.array(queue) });

const agent: Reply<QueueAgentWire> = record({
  uuid: z.string(),
  name: text,
  email: text,
  status: text,
  queues: z.optional(z.array(record({ id: z.number(), name: text, is_signed_in: flag }))),
});

export const agentsReply = record({ agents: z.array(agent) });

const myStatus: Reply<MyQueueStatus> = record({ queue_id: z.number(), queue_name: text, is_signed_in: flag });
export const myStatusReply = record({ queues: z.array(myStatus) });

const member: Reply<QueueMember> = record({
  user_uuid: z.string(),
  first_name: optionalText,
  last_name: optionalText,
  email: text,
  is_signed_in: flag,
});
export const membersReply = record({ members: z.array(member) });

const mapping: Reply<BoardMapping> = record({
  board_id: z.number(),
  board_name: text,
  queue_id: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? null),
  ),
  queue_name: z.pipe(
    z.nullish(z.string()),
    z.transform((value) => value ?? null),
  ),
  mapping_id: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? null),
  ),
});
export const boardMappingsReply = record({ boards: z.array(mapping) });

export const memberEmailsReply: Reply<MemberEmail[]> = z.pipe(
  z.nullish(z.array(record({ uuid: z.string(), name: text, email: text }))),
  z.transform((value) => value ?? []),
);

export { successMessage };
