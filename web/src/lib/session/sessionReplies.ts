import { z } from "zod/mini";
import { flag, optionalFlag, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { AuthResponse, Company, MeResponse, User } from "./types";

export const userReply: Reply<User> = record({
  id: z.number(),
  uuid: optionalText,
  email: text,
  role: text,
  // A record without permissions holds none.
  permissions: z.pipe(
    z.nullish(z.array(z.string())),
    z.transform((value) => value ?? []),
  ),
  first_name: optionalText,
  last_name: optionalText,
  phone_number: optionalText,
  picture: optionalText,
  company_name: optionalText,
});

const company: Reply<Company> = record({ id: z.number(), name: text, is_primary: optionalFlag });
const companies = z.pipe(
  z.nullish(z.array(company)),
  z.transform((value) => value ?? []),
);

export const meReply: Reply<MeResponse> = record({
  user: userReply,
  companies,
  remote_access: flag,
  is_office_open: flag,
  is_online_chat_agent: flag,
});

export const authReply: Reply<AuthResponse> = record({
  access: optionalText,
  refresh: optionalText,
  user: z.optional(userReply),
  companies: z.optional(z.array(company)),
});

/** The refresh answer; anything else reads as an answer without `access`, which the refresh refuses. */
export const refreshReply: Reply<AuthResponse> = z.catch(record({ access: optionalText, refresh: optionalText }), {});
