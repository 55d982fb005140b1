import { optionalFlag, optionalText, record, type Reply } from "@/lib/api/replyShapes";
import type { ConfigReply } from "./useConfigForm";

/** An integration's settings reply: its own fields pass through, `useConfigForm` picks them by kind. */
export const configReply: Reply<ConfigReply> = record({ success: optionalFlag, error: optionalText });
