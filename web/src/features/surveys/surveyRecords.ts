import type {
  SurveyCategory,
  SurveyQuestion,
  SurveyResponseDetail,
  SurveyResponseItem,
  SurveyTemplate,
  QuestionType,
  RespondentRole,
} from "./surveyTypes";

/** Shapes the back end answers with. */
export interface QuestionRecord {
  id: number | string;
  type: QuestionType;
  text: string;
  category?: string | null;
  category_name?: string | null;
  display_order: number;
  options?: string[] | null;
}

export interface TemplateRecord {
  id: number | string;
  name: string;
  slug: string;
  respondent_role: RespondentRole;
  is_active?: boolean;
  created?: string;
  modified?: string;
  questions?: QuestionRecord[];
}

export interface CategoryRecord {
  id: number | string;
  name: string;
  is_active: boolean;
  created?: string;
}

export interface ResponseItemRecord {
  id: number | string;
  survey_template_id?: number | string | null;
  survey_name?: string | null;
  email?: string | null;
  first_name?: string | null;
  last_name?: string | null;
  ticket_number?: number | string | null;
  company_name?: string | null;
  overall_score?: number | null;
  submitted_at: string;
}

export interface ResponseDetailRecord {
  id: number | string;
  survey_template_id?: number | string | null;
  email?: string | null;
  first_name?: string | null;
  last_name?: string | null;
  user_email?: string | null;
  company_name?: string | null;
  ticket_number?: number | string | null;
  ticket_contact?: { name: string; email: string } | null;
  answers: { question_id: number | string; value: string }[];
  submitted_at: string;
  overall_score?: number | null;
  template_snapshot: {
    template_id: number | string;
    template_name: string;
    template_slug: string;
    respondent_role: RespondentRole;
    questions: QuestionRecord[];
  };
}

const text = (value: string | number | null | undefined) => (value === null || value === undefined ? "" : String(value));

export function toQuestion(record: QuestionRecord): SurveyQuestion {
  const question: SurveyQuestion = {
    id: String(record.id),
    type: record.type,
    text: record.text,
    category: record.category_name ?? record.category ?? "",
    order: record.display_order,
  };
  if (record.type === "scale_5") question.options = record.options ?? [];
  return question;
}

export function toTemplate(record: TemplateRecord): SurveyTemplate {
  return {
    id: String(record.id),
    name: record.name,
    slug: record.slug,
    respondent_role: record.respondent_role,
    status: record.is_active === false ? "inactive" : "active",
    created_at: record.created ?? "",
    updated_at: record.modified ?? "",
    questions: (record.questions ?? []).map(toQuestion),
  };
}

export const toCategory = (record: CategoryRecord): SurveyCategory => ({
  id: String(record.id),
  name: record.name,
  is_active: record.is_active,
  created_at: record.created ?? "",
});

export function toResponseItem(record: ResponseItemRecord): SurveyResponseItem {
  return {
    id: String(record.id),
    survey_id: text(record.survey_template_id),
    survey_name: text(record.survey_name),
    email: text(record.email),
    first_name: text(record.first_name),
    last_name: text(record.last_name),
    ticket: text(record.ticket_number),
    company: text(record.company_name),
    score: record.overall_score ?? null,
    submitted_at: record.submitted_at,
  };
}

export function toResponseDetail(record: ResponseDetailRecord): SurveyResponseDetail {
  const snapshot = record.template_snapshot;
  return {
    response: {
      id: String(record.id),
      survey_id: text(record.survey_template_id),
      email: text(record.email),
      first_name: text(record.first_name),
      last_name: text(record.last_name),
      user_email: text(record.user_email),
      company: text(record.company_name),
      ticket: text(record.ticket_number),
      ticket_contact: record.ticket_contact ?? null,
      answers: record.answers.map((answer) => ({ question_id: String(answer.question_id), value: answer.value })),
      submitted_at: record.submitted_at,
    },
    survey: {
      template_id: String(snapshot.template_id),
      template_name: snapshot.template_name,
      template_slug: snapshot.template_slug,
      respondent_role: snapshot.respondent_role,
      questions: snapshot.questions.map(toQuestion),
    },
    score: record.overall_score ?? null,
  };
}
