import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import type { SuccessMessage } from "@/lib/api/conventions";
import { successMessage } from "@/lib/api/replyShapes";
import {
  notificationPageReply,
  notificationReply,
  sentPageReply,
  templatePageReply,
  templateReply,
  unreadCountReply,
} from "./notificationReplies";
import { toNotification, type NotificationPage } from "./types";

export interface NotificationTemplate {
  id: number;
  name: string;
  title: string;
  message: string;
  type: string;
  priority: string;
  [field: string]: unknown;
}

export interface TemplateQuery {
  page?: number;
  pageSize?: number;
  search?: string;
  type?: string;
  priority?: string;
  sortBy?: string;
  sortOrder?: "asc" | "desc";
}

export interface SentNotificationQuery {
  page?: number;
  page_size?: number;
  sort_by?: string;
  sort_order?: string;
  search?: string;
  title?: string;
  type?: string;
  priority?: string;
  created_from?: string;
  created_to?: string;
}

export interface SentNotification {
  id: number;
  title: string;
  message: string;
  type: string;
  priority: string;
  recipient_count: number;
  created: string;
}

export interface MarkAllResult {
  success: boolean;
  message: string;
  count?: number;
}

export interface NewNotification {
  title: string;
  message: string;
  type: string;
  priority: string;
  company_id?: number;
}

/** The whole number between "marked " and " notifications" in the back end's message. */
export function markedCount(message: string | undefined): number | undefined {
  const match = /marked (\d+) notifications/.exec(message ?? "");
  return match ? Number(match[1]) : undefined;
}

async function failing<T>(what: string, run: () => Promise<T>): Promise<T> {
  try {
    return await run();
  } catch (error) {
    console.error(`${what}:`, error);
    throw new Error(what, { cause: error });
  }
}

async function orFallback<T>(what: string, fallback: T, run: () => Promise<T>): Promise<T> {
  try {
    return await run();
  } catch (error) {
    console.error(`${what}:`, error);
    return fallback;
  }
}

async function page(path: string, pageNumber: number, size: number): Promise<NotificationPage> {
  const data = await checkedReply(notificationPageReply, apiClient.get(path, { params: { page: pageNumber, page_size: size } }));
  return { notifications: data.items.map(toNotification), total: data.total, page: data.page, totalPages: data.total_pages };
}

const sentQuery = (query: SentNotificationQuery) => {
  const { page: pageNumber = 1, page_size = 10, sort_by = "created", sort_order = "desc", ...filters } = query;
  const given = Object.fromEntries(Object.entries(filters).filter(([, value]) => value !== undefined && value !== ""));
  return { page: pageNumber, page_size, sort_by, sort_order, ...given };
};

/** The notifications service. Reads fail with a fixed text; changes answer a fall-back record. */
export const notificationApi = {
  getRecentNotifications: (pageNumber = 1, size = 10) =>
    failing("Failed to load recent notifications", () => page("/notifications/recent", pageNumber, size)),
  getAllNotifications: (pageNumber = 1, size = 50) =>
    failing("Failed to load notifications", () => page("/notifications", pageNumber, size)),
  getUnreadNotifications: (pageNumber = 1, size = 50) =>
    failing("Failed to load unread notifications", () => page("/notifications/unread", pageNumber, size)),
  getUnreadCount: () =>
    orFallback(
      "Failed to load unread count",
      0,
      async () => (await checkedReply(unreadCountReply, apiClient.get("/notifications/count/unread"))).unread_count,
    ),
  getNotification: (id: string | number) =>
    failing("Failed to load notification", async () =>
      toNotification(await checkedReply(notificationReply, apiClient.get(`/notifications/${id}`))),
    ),
  markAsRead: (id: string | number) =>
    orFallback(
      "Failed to mark notification as read",
      false,
      async () => (await checkedReply(successMessage, apiClient.post(`/notifications/${id}/mark-read`))).success,
    ),
  markAsUnread: (id: string | number) =>
    orFallback(
      "Failed to mark notification as unread",
      false,
      async () => (await checkedReply(successMessage, apiClient.post(`/notifications/${id}/mark-unread`))).success,
    ),
  markAllAsRead: () =>
    orFallback<MarkAllResult>(
      "Failed to mark all notifications as read",
      { success: false, message: "Failed to mark all notifications as read" },
      async () => {
        const data = await checkedReply(successMessage, apiClient.post("/notifications/mark-all-read"));
        return { success: data.success, message: data.message, count: markedCount(data.message) };
      },
    ),
  deleteNotification: (id: string | number) =>
    orFallback<SuccessMessage>("Failed to delete notification", { success: false, message: "Failed to delete notification" }, () =>
      checkedReply(successMessage, apiClient.delete(`/notifications/${id}`)),
    ),

  getNotificationTemplates: (query: TemplateQuery = {}) =>
    failing("Failed to load notification templates", async () => {
      const { page: pageNumber = 1, pageSize = 10, search, type, priority, sortBy = "name", sortOrder = "asc" } = query;
      const params = {
        page: pageNumber,
        page_size: pageSize,
        sort_by: sortBy,
        sort_order: sortOrder,
        ...(search ? { search } : {}),
        ...(type ? { type } : {}),
        ...(priority ? { priority } : {}),
      };
      const data = await checkedReply(templatePageReply, apiClient.get("/notifications/templates", { params }));
      return { templates: data.items, total: data.total, page: data.page, totalPages: data.total_pages };
    }),
  getNotificationTemplate: (id: number) =>
    failing("Failed to load notification template", () => checkedReply(templateReply, apiClient.get(`/notifications/templates/${id}`))),
  createNotificationTemplate: (values: Record<string, unknown>) =>
    orFallback<SuccessMessage>(
      "Failed to create notification template",
      { success: false, message: "Failed to create notification template" },
      () => checkedReply(successMessage, apiClient.post("/notifications/templates", values)),
    ),
  updateNotificationTemplate: (id: number, values: Record<string, unknown>) =>
    orFallback<SuccessMessage>(
      "Failed to update notification template",
      { success: false, message: "Failed to update notification template" },
      () => checkedReply(successMessage, apiClient.put(`/notifications/templates/${id}`, values)),
    ),
  deleteNotificationTemplate: (id: number) =>
    orFallback<SuccessMessage>(
      "Failed to delete notification template",
      { success: false, message: "Failed to delete notification template" },
      () => checkedReply(successMessage, apiClient.delete(`/notifications/templates/${id}`)),
    ),
  getCompanyNotifications: ({ companyId, ...query }: SentNotificationQuery & { companyId: number | string }) =>
    failing("Failed to load company notifications", () =>
      checkedReply(sentPageReply, apiClient.get(`/notifications/companies/${companyId}`, { params: sentQuery(query) })),
    ),
  getGlobalNotifications: (query: SentNotificationQuery = {}) =>
    failing("Failed to load global notifications", () =>
      checkedReply(sentPageReply, apiClient.get("/notifications/global", { params: sentQuery(query) })),
    ),
  sendNotification: (mode: "company" | "global", body: NewNotification) =>
    checkedReply(successMessage, apiClient.post(mode === "company" ? "/notifications/company" : "/notifications/global", body)),
};
