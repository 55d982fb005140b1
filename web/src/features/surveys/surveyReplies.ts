import { z } from "zod";
import { count, flag, id, optionalFlag, optionalNumber, optionalText, pagedListOf, record, text } from "@/lib/api/replyShapes";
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
const optionalId = id.nullish().catch(undefined);

const question: z.ZodType<QuestionRecord> = record({
  id,
  type: z.enum(["scale_3", "scale_5", "free_text"]),
  text,
  category: optionalText,
  category_name: optionalText,
  display_order: count,
  options: z.array(z.string()).nullish().catch(undefined),
});

export const templateReply: z.ZodType<TemplateRecord> = record({
  id,
  name: text,
  slug: text,
  respondent_role: respondentRole,
  is_active: optionalFlag,
  created: optionalText,
  modified: optionalText,
  questions: z.array(question).optional(),
});

export const templatePageReply = pagedListOf(templateReply);

export const categoryReply: z.ZodType<CategoryRecord> = record({ id, name: text, is_active: flag, created: optionalText });
export const categoryPageReply = pagedListOf(categoryReply);

const responseItem: z.ZodType<ResponseItemRecord> = record({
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

export const responseDetailReply: z.ZodType<ResponseDetailRecord> = record({
  id,
  survey_template_id: optionalId,
  email: optionalText,
  first_name: optionalText,
  last_name: optionalText,
  user_email: optionalText,
  company_name: optionalText,
  ticket_number: optionalId,
  ticket_contact: record({ name: text, email: text }).nullish().catch(undefined),
  answers: z.array(record({ question_id: id, value: z.union([z.string(), z.number()]).transform(String) })),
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

export const companyScoreReply: z.ZodType<CompanyScore> = record({
  overall: z
    .number()
    .nullish()
    .transform((value) => value ?? null),
  by_category: z.record(z.string(), z.number()).catch({}),
  response_count: count,
});

export const boardsReply = z.array(record({ id: z.number(), name: text, inactive: optionalFlag }));

export const boardStatusesReply: z.ZodType<BoardStatuses> = record({
  statuses: z.array(
    record({
      board_status_id: z.number(),
      name: text,
      trigger: record({ survey_template_name: text })
        .nullish()
        .transform((value) => value ?? null),
    }),
  ),
});

export const triggerGraphReply: z.ZodType<TriggerGraph> = record({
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
