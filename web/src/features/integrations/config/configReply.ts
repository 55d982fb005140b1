import type { z } from "zod";
import { optionalFlag, optionalText, record } from "@/lib/api/replyShapes";
import type { ConfigReply } from "./useConfigForm";

/** An integration's settings reply: its own fields pass through, `useConfigForm` picks them by kind. */
export const configReply: z.ZodType<ConfigReply> = record({ success: optionalFlag, error: optionalText });
