import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { httpStatus } from "@/lib/api/conventions";
import { isAxiosError } from "axios";
import { CategoryInUseError, type TemplateUsingCategory } from "./CategoryInUseError";
import { toCategory, toResponseDetail, toResponseItem, toTemplate } from "./surveyRecords";
import * as replies from "./surveyReplies";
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
    const data = await checkedReply(
      replies.templatePageReply,
      apiClient.get("/surveys/templates", { params: { page_size: 200, include_inactive: "true" } }),
    );
    return data.items.map(toTemplate);
  },

  getSurveyBySlug(slug: string, { admin = false }: { admin?: boolean } = {}): Promise<SurveyTemplate | null> {
    return orNullOn404(async () => {
      if (admin) return toTemplate(await checkedReply(replies.templateReply, apiClient.get(`/surveys/templates/by-slug/${slug}`)));
      const template = toTemplate(await checkedReply(replies.templateReply, apiClient.get(`/surveys/${slug}`)));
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
    return toTemplate(await checkedReply(replies.templateReply, apiClient.post("/surveys/templates", body)));
  },

  async updateSurvey(id: string, changes: Partial<Pick<SurveyTemplate, "name" | "slug" | "questions">>): Promise<SurveyTemplate> {
    const body: Record<string, unknown> = {};
    if (changes.name !== undefined) body.name = changes.name;
    if (changes.slug !== undefined) body.slug = changes.slug;
    if (changes.questions !== undefined) body.questions = await questionPayload(changes.questions);
    return toTemplate(await checkedReply(replies.templateReply, apiClient.patch(`/surveys/templates/${id}`, body)));
  },

  async deleteSurvey(id: string): Promise<void> {
    await apiClient.delete(`/surveys/templates/${id}`);
  },

  async restoreSurvey(id: string): Promise<SurveyTemplate> {
    return toTemplate(await checkedReply(replies.templateReply, apiClient.post(`/surveys/templates/${id}/restore`)));
  },

  async submitSurveyResponse(submission: SurveySubmission): Promise<{ id: number; submitted_at: string }> {
    const { slug, answers, ...who } = submission;
    const body = { ...compact(who), answers };
    return checkedReply(replies.submittedReply, apiClient.post(`/surveys/${slug}/submit`, body));
  },

  async isSlugUnique(slug: string, excludeId?: string): Promise<boolean> {
    const params = compact({ slug, exclude_id: excludeId });
    return (await checkedReply(replies.slugReply, apiClient.get("/surveys/templates/slug-available", { params }))).available;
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
    const data = await checkedReply(replies.responsePageReply, apiClient.get("/surveys/responses", { params }));
    return { items: data.items.map(toResponseItem), total: data.total, page: data.page, total_pages: data.total_pages };
  },

  getSurveyResponseById(id: string) {
    return orNullOn404(async () =>
      toResponseDetail(await checkedReply(replies.responseDetailReply, apiClient.get(`/surveys/responses/${id}`))),
    );
  },

  async getCategories({ include_inactive = false }: { include_inactive?: boolean } = {}): Promise<SurveyCategory[]> {
    const params = include_inactive ? { page_size: 200, include_inactive: "true" } : { page_size: 200 };
    const data = await checkedReply(replies.categoryPageReply, apiClient.get("/surveys/categories", { params }));
    return data.items.map(toCategory);
  },

  async createCategory(name: string): Promise<SurveyCategory> {
    return toCategory(await checkedReply(replies.categoryReply, apiClient.post("/surveys/categories", { name: name.trim() })));
  },

  async updateCategory(id: string, changes: { name?: string; is_active?: boolean }): Promise<SurveyCategory> {
    return toCategory(await checkedReply(replies.categoryReply, apiClient.patch(`/surveys/categories/${id}`, changes)));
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
    return toCategory(await checkedReply(replies.categoryReply, apiClient.post(`/surveys/categories/${id}/restore`)));
  },

  async getCompanyScore(companyId: number | string, role: string): Promise<CompanyScore> {
    return checkedReply(
      replies.companyScoreReply,
      apiClient.get(`/surveys/company/${companyId}/score`, { params: { respondent_role: role } }),
    );
  },

  async getBoards(): Promise<Board[]> {
    const data = await checkedReply(replies.boardsReply, apiClient.get("/connectwise/board-preferences/available-boards"));
    return data.filter((board) => !board.inactive);
  },

  async getTriggersByBoard(boardId: number | string) {
    return checkedReply(replies.boardStatusesReply, apiClient.get(`/surveys/triggers/by-board/${boardId}`));
  },

  async setTrigger(boardStatusId: number | string, templateId: number | string) {
    return (await apiClient.post<unknown>("/surveys/triggers", { board_status_id: boardStatusId, survey_template_id: templateId })).data;
  },

  async deleteTrigger(id: number | string): Promise<void> {
    await apiClient.delete(`/surveys/triggers/${id}`);
  },

  async getTriggerGraph() {
    return checkedReply(replies.triggerGraphReply, apiClient.get("/surveys/triggers/graph"));
  },

  async getNotificationEmails(): Promise<string[]> {
    return (await checkedReply(replies.emailsReply, apiClient.get("/surveys/notification-emails"))).notification_emails;
  },

  async updateNotificationEmails(list: string[]): Promise<string[]> {
    return (await checkedReply(replies.emailsReply, apiClient.put("/surveys/notification-emails", { notification_emails: list })))
      .notification_emails;
  },
};

export type { BoardStatuses, TriggerGraph } from "./surveyReplies";

export const getCompanyScore = surveyService.getCompanyScore;
