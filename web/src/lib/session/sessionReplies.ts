import { z } from "zod";
import { flag, optionalFlag, optionalText, record, text } from "@/lib/api/replyShapes";
import type { AuthResponse, Company, MeResponse, User } from "./types";

export const userReply: z.ZodType<User> = record({
  id: z.number(),
  uuid: optionalText,
  email: text,
  role: text,
  // A record without permissions holds none.
  permissions: z
    .array(z.string())
    .nullish()
    .transform((value) => value ?? []),
  first_name: optionalText,
  last_name: optionalText,
  phone_number: optionalText,
  picture: optionalText,
  company_name: optionalText,
});

const company: z.ZodType<Company> = record({ id: z.number(), name: text, is_primary: optionalFlag });
const companies = z
  .array(company)
  .nullish()
  .transform((value) => value ?? []);

export const meReply: z.ZodType<MeResponse> = record({
  user: userReply,
  companies,
  remote_access: flag,
  is_office_open: flag,
  is_online_chat_agent: flag,
});

export const authReply: z.ZodType<AuthResponse> = record({
  access: optionalText,
  refresh: optionalText,
  user: userReply.optional(),
  companies: z.array(company).optional(),
});

/** The refresh answer; anything else reads as an answer without `access`, which the refresh refuses. */
export const refreshReply: z.ZodType<AuthResponse> = record({ access: optionalText, refresh: optionalText }).catch({});
