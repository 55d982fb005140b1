export type QuestionType = "scale_3" | "scale_5" | "free_text";
export type RespondentRole = "client" | "tech";

export const QUESTION_TYPES: { type: QuestionType; label: string }[] = [
  { type: "scale_3", label: "Face Rating" },
  { type: "scale_5", label: "Multiple Choice" },
  { type: "free_text", label: "Text" },
];

export const DEFAULT_SCALE_5_OPTIONS = ["Strongly Agree", "Agree", "Neutral", "Disagree", "Strongly Disagree"];

export interface SurveyQuestion {
  id: string;
  type: QuestionType;
  text: string;
  category: string;
  order: number;
  options?: string[];
}

export interface SurveyTemplate {
  id: string;
  name: string;
  slug: string;
  respondent_role: RespondentRole;
  status: "active" | "inactive";
  created_at: string;
  updated_at: string;
  questions: SurveyQuestion[];
}

export interface SurveyCategory {
  id: string;
  name: string;
  is_active: boolean;
  created_at: string;
}

export interface SurveyResponseItem {
  id: string;
  survey_id: string;
  survey_name: string;
  email: string;
  first_name: string;
  last_name: string;
  ticket: string;
  company: string;
  score: number | null;
  submitted_at: string;
}

export interface SurveyResponseDetail {
  response: {
    id: string;
    survey_id: string;
    email: string;
    first_name: string;
    last_name: string;
    user_email: string;
    company: string;
    ticket: string;
    ticket_contact: { name: string; email: string } | null;
    answers: { question_id: string; value: string }[];
    submitted_at: string;
  };
  survey: {
    template_id: string;
    template_name: string;
    template_slug: string;
    respondent_role: RespondentRole;
    questions: SurveyQuestion[];
  };
  score: number | null;
}

export interface CompanyScore {
  overall: number | null;
  by_category: Record<string, number>;
  response_count: number;
}

export interface SurveySubmission {
  slug: string;
  ticket?: number;
  email?: string;
  first_name?: string;
  last_name?: string;
  answers: { question_id: number; value: string }[];
}

export interface ResponsesQuery {
  page?: number;
  page_size?: number;
  sort_by?: string;
  sort_order?: string;
  email?: string;
  name?: string;
  company?: string;
  company_id?: number;
  user_id?: number;
  respondent_role?: string;
  ticket?: string;
  survey_template_id?: number;
  survey_id?: number;
}
