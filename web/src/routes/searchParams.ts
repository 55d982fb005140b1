// Search-part readers for routes that check their query keys.
type Raw = Record<string, unknown>;

export function finiteNumber(value: unknown): number | undefined {
  const number = typeof value === "number" ? value : typeof value === "string" && value.trim() !== "" ? Number(value) : NaN;
  return Number.isFinite(number) ? number : undefined;
}

const nonEmptyText = (value: unknown) =>
  typeof value === "number" ? String(value) : typeof value === "string" && value !== "" ? value : undefined;
const oneOf = <T extends string>(value: unknown, allowed: readonly T[]) => (allowed.includes(value as T) ? (value as T) : undefined);

function compact<T extends object>(record: T): T {
  return Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined)) as T;
}

export interface ChatPageSearch {
  chatId?: number;
  tab?: "all" | "my";
}

export const chatPageSearch = (raw: Raw): ChatPageSearch =>
  compact({ chatId: finiteNumber(raw.chatId), tab: oneOf(raw.tab, ["all", "my"] as const) });

export const chatPopupSearch = (raw: Raw) => compact({ chatId: finiteNumber(raw.chatId) });

// The default search parser reads "42" as a number; the chat key is text either way.
export const vantrelSearch = (raw: Raw) => ({ chat: typeof raw.chat === "string" || typeof raw.chat === "number" ? String(raw.chat) : "" });

export interface SurveyResponseSearch {
  idx?: number;
  page_size?: number;
  company_id?: number;
  user_id?: number;
  survey_template_id?: number;
  sort_by?: string;
  email?: string;
  name?: string;
  company?: string;
  ticket?: string;
  sort_order?: "asc" | "desc";
  respondent_role?: "client" | "tech";
}

export function surveyResponseSearch(raw: Raw): SurveyResponseSearch {
  return compact({
    idx: finiteNumber(raw.idx),
    page_size: finiteNumber(raw.page_size),
    company_id: finiteNumber(raw.company_id),
    user_id: finiteNumber(raw.user_id),
    survey_template_id: finiteNumber(raw.survey_template_id),
    sort_by: nonEmptyText(raw.sort_by),
    email: nonEmptyText(raw.email),
    name: nonEmptyText(raw.name),
    company: nonEmptyText(raw.company),
    ticket: nonEmptyText(raw.ticket),
    sort_order: oneOf(raw.sort_order, ["asc", "desc"] as const),
    respondent_role: oneOf(raw.respondent_role, ["client", "tech"] as const),
  });
}

/** The phone console's keys, kept as text (ids are read back as whole numbers by the page). */
export const phoneConsoleSearch = (raw: Raw) =>
  compact({
    tab: nonEmptyText(raw.tab),
    workflowId: nonEmptyText(raw.workflowId),
    queueId: nonEmptyText(raw.queueId),
    agentId: nonEmptyText(raw.agentId),
    creating: nonEmptyText(raw.creating),
  });

/** A details page's tab, kept in the address. */
export const detailTabSearch = (raw: Raw) => compact({ tab: nonEmptyText(raw.tab) });

// Survey links carry text; the default parser would turn a ticket "00123" into 123.
export const publicSurveySearch = (raw: Raw) =>
  compact({
    email: nonEmptyText(raw.email),
    ticket: nonEmptyText(raw.ticket),
    firstName: nonEmptyText(raw.firstName),
    lastName: nonEmptyText(raw.lastName),
  });
export const techSurveySearch = (raw: Raw) => compact({ ticket: nonEmptyText(raw.ticket) });

// Approval e-mail links; both keys are text.
export const ptoReviewSearch = (raw: Raw) => compact({ token: nonEmptyText(raw.token), action: nonEmptyText(raw.action) });

export const companiesSearch = (raw: Raw) =>
  compact({ companyId: finiteNumber(raw.companyId), tab: oneOf(raw.tab, ["devices", "users", "surveys", "notifications"] as const) });

/** A page whose tab lives in `tab`; anything else in the key means the first tab. */
export const tabSearch =
  <T extends string>(allowed: readonly T[]) =>
  (raw: Raw) =>
    compact({ tab: oneOf(raw.tab, allowed) });
