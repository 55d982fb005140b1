import { z } from "zod/mini";
import { optionalFlag, optionalText, pagedListOf, record, text, type Reply } from "@/lib/api/replyShapes";
import type { Member, MemberDetails } from "./types";

const member: Reply<Member> = record({
  uuid: z.string(),
  name: text,
  email: text,
  role: text,
  join_date: text,
  first_name: optionalText,
  last_name: optionalText,
});

export const memberPageReply = pagedListOf(member);

export const memberDetailsReply: Reply<MemberDetails> = record({
  id: z.number(),
  uuid: z.string(),
  name: text,
  email: text,
  company: optionalText,
  join_date: optionalText,
  role: text,
  custom_role: optionalText,
});

export const impersonationReply = record({ success: optionalFlag, access: optionalText, refresh: optionalText });
