import { z } from "zod/mini";
import { count, flag, optionalText, pagedListOf, record, text, type Reply } from "@/lib/api/replyShapes";
import type { CompanyChoice, Guest, GuestReport, Interpretation } from "./types";

const guest: Reply<Guest> = record({ uuid: z.string(), name: text, email: text, join_date: text });
export const guestPageReply = pagedListOf(guest);

const companyChoice: Reply<CompanyChoice> = record({ id: z.number(), name: text });
export const companyChoicesReply = record({
  items: z.array(companyChoice),
  total_pages: count,
});

const interpretation: Reply<Interpretation> = record({ icon: text, message: text, consequence: text, severity: text });
const named = z.catch(z.nullish(record({ name: text })), undefined);

export const reportReply: Reply<GuestReport> = record({
  summary: text,
  recommendations: z.catch(z.array(record({ type: text, message: text })), []),
  member_analysis: record({
    interpretation,
    regular_member: z.catch(z.nullish(record({ name: text, office_email: text })), undefined),
    total_members: count,
  }),
  contact_analysis: record({
    interpretation,
    contacts: z.catch(z.array(record({ name: text, communication_type: text, company_interpretation: interpretation })), []),
  }),
  domain_analysis: record({
    interpretation,
    company_match: z.catch(
      z.nullish(
        record({
          company_name: text,
          method: text,
          confidence: z.union([z.string(), z.number()]),
          supporting_contacts: z.union([z.string(), z.number()]),
          note: optionalText,
        }),
      ),
      undefined,
    ),
  }),
  restriction_analysis: record({
    interpretation,
    associated_companies: z.catch(
      z.array(
        record({
          interpretation,
          restrictions: record({ restrict_registration: flag, restrict_login: flag, restrict_as_default: flag }),
        }),
      ),
      [],
    ),
  }),
  user_info: record({ created: text, user_type: text, primary_contact: named, primary_company: named }),
});
