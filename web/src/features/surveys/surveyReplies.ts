import { z } from "zod/mini";
import { count, flag, id, optionalFlag, optionalNumber, optionalText, pagedListOf, record, text, type Reply } from "@/lib/api/replyShapes";
import type { CategoryRecord, QuestionRecord, ResponseDetailRecord, ResponseItemRecord, TemplateRecord } from "./surveyRecords";
import type { CompanyScore } from "./surveyTypes";

export interface BoardStatuses {
  statuses: { board_status_id: number; name: string; trigger: { survey_template_name: string } | null }[];
}

export interface TriggerGraph {
  templates: {
    id: number | string;
    name: string;
    status_groups: { status_name: string; boards: { id: number; name: string; trigger_id: number; board_status_id: number }[] }[];
  }[];
}

const respondentRole = z.enum(["client", "tech"]);
const optionalId = z.catch(z.nullish(id), undefined);

const question: Reply<QuestionRecord> = record({
  id,
  type: z.enum(["scale_3", "scale_5", "free_text"]),
  text,
  category: optionalText,
  category_name: optionalText,
  display_order: count,
  options: z.catch(z.nullish(z.array(z.string())), undefined),
});

export const templateReply: Reply<TemplateRecord> = record({
  id,
  name: text,
  slug: text,
  respondent_role: respondentRole,
  is_active: optionalFlag,
  created: optionalText,
  modified: optionalText,
  questions: z.optional(z.array(question)),
});

export const templatePageReply = pagedListOf(templateReply);

export const categoryReply: Reply<CategoryRecord> = record({ id, name: text, is_active: flag, created: optionalText });
export const categoryPageReply = pagedListOf(categoryReply);

const responseItem: Reply<ResponseItemRecord> = record({
  id,
  survey_template_id: optionalId,
  survey_name: optionalText,
  email: optionalText,
  first_name: optionalText,
  last_name: optionalText,
  ticket_number: optionalId,
  company_name: optionalText,
  overall_score: optionalNumber,
  submitted_at: text,
});
export const responsePageReply = pagedListOf(responseItem);

export const responseDetailReply: Reply<ResponseDetailRecord> = record({
  id,
  survey_template_id: optionalId,
  email: optionalText,
  first_name: optionalText,
  last_name: optionalText,
  user_email: optionalText,
  company_name: optionalText,
  ticket_number: optionalId,
  ticket_contact: z.catch(z.nullish(record({ name: text, email: text })), undefined),
  answers: z.array(record({ question_id: id, value: z.pipe(z.union([z.string(), z.number()]), z.transform(String)) })),
  submitted_at: text,
  overall_score: optionalNumber,
  template_snapshot: record({
    template_id: id,
    template_name: text,
    template_slug: text,
    respondent_role: respondentRole,
    questions: z.array(question),
  }),
});

export const submittedReply = record({ id: z.number(), submitted_at: text });
export const slugReply = record({ available: z.boolean() });

export const companyScoreReply: Reply<CompanyScore> = record({
  overall: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? null),
  ),
  by_category: z.catch(z.record(z.string(), z.number()), {}),
  response_count: count,
});

export const boardsReply = z.array(record({ id: z.number(), name: text, inactive: optionalFlag }));

export const boardStatusesReply: Reply<BoardStatuses> = record({
  statuses: z.array(
    record({
      board_status_id: z.number(),
      name: text,
      trigger: z.pipe(
        z.nullish(record({ survey_template_name: text })),
        z.transform((value) => value ?? null),
      ),
    }),
  ),
});

export const triggerGraphReply: Reply<TriggerGraph> = record({
  templates: z.array(
    record({
      id,
      name: text,
      status_groups: z.array(
        record({
          status_name: text,
          boards: z.array(record({ id: z.number(), name: text, trigger_id: z.number(), board_status_id: z.number() })),
        }),
      ),
    }),
  ),
});

export const emailsReply = record({ notification_emails: z.array(z.string()) });
