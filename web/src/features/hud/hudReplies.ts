import { z } from "zod/mini";
import { id, optionalFlag, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { CallMetadata, ChatActivity, PhoneActivity, PresenceEntry } from "./hudTypes";

const optionalId = z.catch(z.nullish(id), undefined);

const metadata: Reply<CallMetadata> = record({
  ticket_id: optionalId,
  ticket_number: optionalText,
  ticket_summary: optionalText,
  board: optionalText,
  status: optionalText,
  priority_name: optionalText,
  company: optionalText,
  user_name: optionalText,
  user_email: optionalText,
  callback_type: optionalText,
  reason: optionalText,
  created_at: optionalText,
});

const phoneActivity: Reply<PhoneActivity> = record({
  call_id: z.string(),
  queue_id: optionalId,
  queue_name: optionalText,
  caller_name: optionalText,
  caller_number: optionalText,
  entry_time: optionalText,
  direction: optionalText,
  status: optionalText,
  is_callback: optionalFlag,
  save_spot_used: optionalFlag,
  ticket_id: optionalId,
  ticket_number: optionalText,
  ticket_summary: optionalText,
  caller_name_audio_id: optionalText,
  metadata: z.catch(z.nullish(metadata), undefined),
});

const chatActivity: Reply<ChatActivity> = record({
  chat_id: id,
  queue_id: optionalId,
  queue_name: optionalText,
  client_name: optionalText,
  client_email: optionalText,
  client_location: optionalText,
  entry_time: optionalText,
  is_guest: optionalFlag,
  ticket_id: optionalId,
  ticket_summary: optionalText,
});

const presenceEntry: Reply<PresenceEntry> = record({
  display_name: text,
  availability: text,
  activity: text,
  last_updated: optionalText,
  current_call: z.catch(z.nullish(record({ call_id: z.string(), caller_name: optionalText, caller_number: optionalText })), undefined),
  signed_in_queues: z.catch(z.nullish(z.array(z.string())), undefined),
});

/** The presence snapshot; missing lists read as empty, present ones must fit. */
export const presenceSnapshotReply = z.pipe(
  z.nullish(
    record({
      presence: z.optional(z.record(z.string(), presenceEntry)),
      phone_activity: z.optional(z.array(phoneActivity)),
      queue_activity: z.optional(z.array(phoneActivity)),
      chat_activity: z.optional(z.array(chatActivity)),
    }),
  ),
  z.transform((value) => value ?? {}),
);
