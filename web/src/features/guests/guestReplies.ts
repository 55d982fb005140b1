import { z } from "zod";
import { count, flag, optionalText, pagedListOf, record, text } from "@/lib/api/replyShapes";
import type { CompanyChoice, Guest, GuestReport, Interpretation } from "./types";

const guest: z.ZodType<Guest> = record({ uuid: z.string(), name: text, email: text, join_date: text });
export const guestPageReply = pagedListOf(guest);

const companyChoice: z.ZodType<CompanyChoice> = record({ id: z.number(), name: text });
export const companyChoicesReply = record({
  items: z.array(companyChoice),
  total_pages: count,
});

const interpretation: z.ZodType<Interpretation> = record({ icon: text, message: text, consequence: text, severity: text });
const named = record({ name: text }).nullish().catch(undefined);

export const reportReply: z.ZodType<GuestReport> = record({
  summary: text,
  recommendations: z.array(record({ type: text, message: text })).catch([]),
  member_analysis: record({
    interpretation,
    regular_member: record({ name: text, office_email: text }).nullish().catch(undefined),
    total_members: count,
  }),
  contact_analysis: record({
    interpretation,
    contacts: z.array(record({ name: text, communication_type: text, company_interpretation: interpretation })).catch([]),
  }),
  domain_analysis: record({
    interpretation,
    company_match: record({
      company_name: text,
      method: text,
      confidence: z.union([z.string(), z.number()]),
      supporting_contacts: z.union([z.string(), z.number()]),
      note: optionalText,
    })
      .nullish()
      .catch(undefined),
  }),
  restriction_analysis: record({
    interpretation,
    associated_companies: z
      .array(
        record({
          interpretation,
          restrictions: record({ restrict_registration: flag, restrict_login: flag, restrict_as_default: flag }),
        }),
      )
      .catch([]),
  }),
  user_info: record({ created: text, user_type: text, primary_contact: named, primary_company: named }),
});
