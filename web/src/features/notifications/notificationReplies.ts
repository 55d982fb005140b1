import { z } from "zod/mini";
import { count, id, optionalFlag, optionalText, pagedListOf, record, text, type Reply } from "@/lib/api/replyShapes";
import type { NotificationRecord } from "./types";

export const notificationReply: Reply<NotificationRecord> = record({
  id,
  title: text,
  message: text,
  type: text,
  priority: text,
  is_read: optionalFlag,
  created: optionalText,
  read_at: optionalText,
  action_url: optionalText,
  action_text: optionalText,
});

export const notificationPageReply = pagedListOf(notificationReply);

export const unreadCountReply = record({ unread_count: count });

export const templateReply = record({
  id: z.number(),
  name: text,
  title: text,
  message: text,
  type: text,
  priority: text,
});

export const templatePageReply = pagedListOf(templateReply);

export const sentPageReply = pagedListOf(
  record({ id: z.number(), title: text, message: text, type: text, priority: text, recipient_count: count, created: text }),
);
