import type { TableQuery } from "@/components/data/tableTypes";
import type { ResponsesQuery } from "./surveyTypes";

export interface ResponsesScope {
  email?: string;
  company_id?: number;
  user_id?: number;
  respondent_role?: string;
  survey_template_id?: number;
}

const SORT_KEYS: Record<string, string> = { name: "first_name", company: "company__name", score: "overall_score", ticket: "ticket_number" };
const text = (value: unknown) => (typeof value === "string" && value !== "" ? value : undefined);

/** The table's query with translated sort keys and the scope laid over the filters. */
export function toResponsesQuery(query: Partial<TableQuery>, scope: ResponsesScope, role: string | undefined): ResponsesQuery {
  const sortBy = text(query.sort_by);
  return {
    page: Number(query.page) || 1,
    page_size: Number(query.page_size) || 10,
    sort_by: sortBy ? (SORT_KEYS[sortBy] ?? sortBy) : undefined,
    sort_order: text(query.sort_order),
    email: scope.email ?? text(query.email),
    name: text(query.name),
    company: text(query.company),
    ticket: text(query.ticket),
    company_id: scope.company_id,
    user_id: scope.user_id,
    survey_template_id: scope.survey_template_id,
    respondent_role: role,
  };
}

/** A row's place in the whole ordered list. */
export const indexOfRow = (page: number, pageSize: number, position: number) => (page - 1) * pageSize + position;

/** Where the response at `index` sits: its page (1-based) and its position on that page. */
export function placeOfIndex(index: number, pageSize: number | undefined): { page: number; position: number } {
  const size = pageSize || 10;
  return { page: Math.floor(index / size) + 1, position: index % size };
}
