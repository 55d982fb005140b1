import apiClient from "@/lib/api/apiClient";
import { httpStatus } from "@/lib/api/conventions";
import type { PagedList } from "@/lib/api/conventions";
import { isAxiosError } from "axios";
import { CategoryInUseError, type TemplateUsingCategory } from "./CategoryInUseError";
import {
  toCategory,
  toResponseDetail,
  toResponseItem,
  toTemplate,
  type CategoryRecord,
  type ResponseDetailRecord,
  type ResponseItemRecord,
  type TemplateRecord,
} from "./surveyRecords";
import type { CompanyScore, ResponsesQuery, SurveyCategory, SurveyQuestion, SurveySubmission, SurveyTemplate } from "./surveyTypes";

async function orNullOn404<T>(call: () => Promise<T>): Promise<T | null> {
  try {
    return await call();
  } catch (error) {
    if (httpStatus(error) === 404) return null;
    throw error;
  }
}

/** Questions as the back end takes them: each category name turned into its id. */
async function questionPayload(questions: SurveyQuestion[]) {
  const categories = await surveyService.getCategories({ include_inactive: true });
  return questions.map((question) => {
    const category = categories.find((entry) => entry.name === question.category);
    if (!category) throw new Error(`Category "${question.category}" not found — it may have been deleted.`);
    return {
      type: question.type,
      text: question.text,
      category_id: Number(category.id),
      display_order: question.order,
      ...(question.type === "scale_5" ? { options: question.options ?? [] } : {}),
    };
  });
}

function compact<T extends object>(record: T): Partial<T> {
  return Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined && value !== "")) as Partial<T>;
}

export interface Board {
  id: number;
  name: string;
  inactive?: boolean;
}

export const surveyService = {
  async getSurveys(): Promise<SurveyTemplate[]> {
    const { data } = await apiClient.get<PagedList<TemplateRecord>>("/surveys/templates", {
      params: { page_size: 200, include_inactive: "true" },
    });
    return data.items.map(toTemplate);
  },

  getSurveyBySlug(slug: string, { admin = false }: { admin?: boolean } = {}): Promise<SurveyTemplate | null> {
    return orNullOn404(async () => {
      if (admin) return toTemplate((await apiClient.get<TemplateRecord>(`/surveys/templates/by-slug/${slug}`)).data);
      const template = toTemplate((await apiClient.get<TemplateRecord>(`/surveys/${slug}`)).data);
      const now = new Date().toISOString();
      return { ...template, status: "active", created_at: now, updated_at: now };
    });
  },

  async createSurvey(template: Pick<SurveyTemplate, "name" | "slug" | "respondent_role" | "questions">): Promise<SurveyTemplate> {
    const body = {
      name: template.name,
      slug: template.slug,
      respondent_role: template.respondent_role,
      questions: await questionPayload(template.questions),
    };
    return toTemplate((await apiClient.post<TemplateRecord>("/surveys/templates", body)).data);
  },

  async updateSurvey(id: string, changes: Partial<Pick<SurveyTemplate, "name" | "slug" | "questions">>): Promise<SurveyTemplate> {
    const body: Record<string, unknown> = {};
    if (changes.name !== undefined) body.name = changes.name;
    if (changes.slug !== undefined) body.slug = changes.slug;
    if (changes.questions !== undefined) body.questions = await questionPayload(changes.questions);
    return toTemplate((await apiClient.patch<TemplateRecord>(`/surveys/templates/${id}`, body)).data);
  },

  async deleteSurvey(id: string): Promise<void> {
    await apiClient.delete(`/surveys/templates/${id}`);
  },

  async restoreSurvey(id: string): Promise<SurveyTemplate> {
    return toTemplate((await apiClient.post<TemplateRecord>(`/surveys/templates/${id}/restore`)).data);
  },

  async submitSurveyResponse(submission: SurveySubmission): Promise<{ id: number; submitted_at: string }> {
    const { slug, answers, ...who } = submission;
    const body = { ...compact(who), answers };
    return (await apiClient.post<{ id: number; submitted_at: string }>(`/surveys/${slug}/submit`, body)).data;
  },

  async isSlugUnique(slug: string, excludeId?: string): Promise<boolean> {
    const params = compact({ slug, exclude_id: excludeId });
    return (await apiClient.get<{ available: boolean }>("/surveys/templates/slug-available", { params })).data.available;
  },

  async getSurveyResponses(query: ResponsesQuery) {
    const ticket = query.ticket !== undefined && query.ticket !== "" ? Number.parseInt(query.ticket, 10) : NaN;
    const params = compact({
      page: query.page,
      page_size: query.page_size,
      sort_by: query.sort_by,
      sort_order: query.sort_order,
      email: query.email,
      name: query.name,
      company: query.company,
      company_id: query.company_id,
      user_id: query.user_id,
      respondent_role: query.respondent_role,
      ticket_number: Number.isNaN(ticket) ? undefined : ticket,
      survey_template_id: query.survey_template_id ?? query.survey_id,
    });
    const { data } = await apiClient.get<PagedList<ResponseItemRecord>>("/surveys/responses", { params });
    return { items: data.items.map(toResponseItem), total: data.total, page: data.page, total_pages: data.total_pages };
  },

  getSurveyResponseById(id: string) {
    return orNullOn404(async () => toResponseDetail((await apiClient.get<ResponseDetailRecord>(`/surveys/responses/${id}`)).data));
  },

  async getCategories({ include_inactive = false }: { include_inactive?: boolean } = {}): Promise<SurveyCategory[]> {
    const params = include_inactive ? { page_size: 200, include_inactive: "true" } : { page_size: 200 };
    const { data } = await apiClient.get<PagedList<CategoryRecord>>("/surveys/categories", { params });
    return data.items.map(toCategory);
  },

  async createCategory(name: string): Promise<SurveyCategory> {
    return toCategory((await apiClient.post<CategoryRecord>("/surveys/categories", { name: name.trim() })).data);
  },

  async updateCategory(id: string, changes: { name?: string; is_active?: boolean }): Promise<SurveyCategory> {
    return toCategory((await apiClient.patch<CategoryRecord>(`/surveys/categories/${id}`, changes)).data);
  },

  async deleteCategory(id: string): Promise<void> {
    try {
      await apiClient.delete(`/surveys/categories/${id}`);
    } catch (error) {
      const body = isAxiosError(error)
        ? (error.response?.data as { active_question_count?: number; templates?: TemplateUsingCategory[] } | undefined)
        : undefined;
      if (httpStatus(error) === 409 && body) throw new CategoryInUseError(body.active_question_count ?? 0, body.templates ?? []);
      throw error;
    }
  },

  async restoreCategory(id: string): Promise<SurveyCategory> {
    return toCategory((await apiClient.post<CategoryRecord>(`/surveys/categories/${id}/restore`)).data);
  },

  async getCompanyScore(companyId: number | string, role: string): Promise<CompanyScore> {
    return (await apiClient.get<CompanyScore>(`/surveys/company/${companyId}/score`, { params: { respondent_role: role } })).data;
  },

  async getBoards(): Promise<Board[]> {
    const { data } = await apiClient.get<Board[]>("/connectwise/board-preferences/available-boards");
    return data.filter((board) => !board.inactive);
  },

  async getTriggersByBoard(boardId: number | string) {
    return (await apiClient.get<BoardStatuses>(`/surveys/triggers/by-board/${boardId}`)).data;
  },

  async setTrigger(boardStatusId: number | string, templateId: number | string) {
    return (await apiClient.post<unknown>("/surveys/triggers", { board_status_id: boardStatusId, survey_template_id: templateId })).data;
  },

  async deleteTrigger(id: number | string): Promise<void> {
    await apiClient.delete(`/surveys/triggers/${id}`);
  },

  async getTriggerGraph() {
    return (await apiClient.get<TriggerGraph>("/surveys/triggers/graph")).data;
  },

  async getNotificationEmails(): Promise<string[]> {
    return (await apiClient.get<{ notification_emails: string[] }>("/surveys/notification-emails")).data.notification_emails;
  },

  async updateNotificationEmails(list: string[]): Promise<string[]> {
    return (await apiClient.put<{ notification_emails: string[] }>("/surveys/notification-emails", { notification_emails: list })).data
      .notification_emails;
  },
};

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

export const getCompanyScore = surveyService.getCompanyScore;
