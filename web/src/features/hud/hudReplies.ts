import { z } from "zod";
import { id, optionalFlag, optionalText, record, text } from "@/lib/api/replyShapes";
import type { CallMetadata, ChatActivity, PhoneActivity, PresenceEntry } from "./hudTypes";

const optionalId = id.nullish().catch(undefined);

const metadata: z.ZodType<CallMetadata> = record({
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

const phoneActivity: z.ZodType<PhoneActivity> = record({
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
  metadata: metadata.nullish().catch(undefined),
});

const chatActivity: z.ZodType<ChatActivity> = record({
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

const presenceEntry: z.ZodType<PresenceEntry> = record({
  display_name: text,
  availability: text,
  activity: text,
  last_updated: optionalText,
  current_call: record({ call_id: z.string(), caller_name: optionalText, caller_number: optionalText }).nullish().catch(undefined),
  signed_in_queues: z.array(z.string()).nullish().catch(undefined),
});

/** The presence snapshot; missing lists read as empty, present ones must fit. */
export const presenceSnapshotReply = record({
  presence: z.record(z.string(), presenceEntry).optional(),
  phone_activity: z.array(phoneActivity).optional(),
  queue_activity: z.array(phoneActivity).optional(),
  chat_activity: z.array(chatActivity).optional(),
})
  .nullish()
  .transform((value) => value ?? {});
