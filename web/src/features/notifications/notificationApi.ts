import apiClient from "@/lib/api/apiClient";
import type { PagedList, SuccessMessage } from "@/lib/api/conventions";
import { toNotification, type NotificationPage, type NotificationRecord } from "./types";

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
  const { data } = await apiClient.get<PagedList<NotificationRecord>>(path, { params: { page: pageNumber, page_size: size } });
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
      async () => (await apiClient.get<{ unread_count: number }>("/notifications/count/unread")).data.unread_count ?? 0,
    ),
  getNotification: (id: string | number) =>
    failing("Failed to load notification", async () =>
      toNotification((await apiClient.get<NotificationRecord>(`/notifications/${id}`)).data),
    ),
  markAsRead: (id: string | number) =>
    orFallback("Failed to mark notification as read", false, async () =>
      Boolean((await apiClient.post<SuccessMessage>(`/notifications/${id}/mark-read`)).data.success),
    ),
  markAsUnread: (id: string | number) =>
    orFallback("Failed to mark notification as unread", false, async () =>
      Boolean((await apiClient.post<SuccessMessage>(`/notifications/${id}/mark-unread`)).data.success),
    ),
  markAllAsRead: () =>
    orFallback<MarkAllResult>(
      "Failed to mark all notifications as read",
      { success: false, message: "Failed to mark all notifications as read" },
      async () => {
        const { data } = await apiClient.post<SuccessMessage>("/notifications/mark-all-read");
        return { success: Boolean(data.success), message: data.message, count: markedCount(data.message) };
      },
    ),
  deleteNotification: (id: string | number) =>
    orFallback<SuccessMessage>(
      "Failed to delete notification",
      { success: false, message: "Failed to delete notification" },
      async () => (await apiClient.delete<SuccessMessage>(`/notifications/${id}`)).data,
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
      const { data } = await apiClient.get<PagedList<NotificationTemplate>>("/notifications/templates", { params });
      return { templates: data.items, total: data.total, page: data.page, totalPages: data.total_pages };
    }),
  getNotificationTemplate: (id: number) =>
    failing(
      "Failed to load notification template",
      async () => (await apiClient.get<NotificationTemplate>(`/notifications/templates/${id}`)).data,
    ),
  createNotificationTemplate: (values: Record<string, unknown>) =>
    orFallback<unknown>(
      "Failed to create notification template",
      { success: false, message: "Failed to create notification template" },
      async () => (await apiClient.post("/notifications/templates", values)).data,
    ),
  updateNotificationTemplate: (id: number, values: Record<string, unknown>) =>
    orFallback<unknown>(
      "Failed to update notification template",
      { success: false, message: "Failed to update notification template" },
      async () => (await apiClient.put(`/notifications/templates/${id}`, values)).data,
    ),
  deleteNotificationTemplate: (id: number) =>
    orFallback<unknown>(
      "Failed to delete notification template",
      { success: false, message: "Failed to delete notification template" },
      async () => (await apiClient.delete(`/notifications/templates/${id}`)).data,
    ),
  getCompanyNotifications: ({ companyId, ...query }: SentNotificationQuery & { companyId: number | string }) =>
    failing(
      "Failed to load company notifications",
      async () =>
        (await apiClient.get<PagedList<SentNotification>>(`/notifications/companies/${companyId}`, { params: sentQuery(query) })).data,
    ),
  getGlobalNotifications: (query: SentNotificationQuery = {}) =>
    failing(
      "Failed to load global notifications",
      async () => (await apiClient.get<PagedList<SentNotification>>("/notifications/global", { params: sentQuery(query) })).data,
    ),
  sendNotification: async (mode: "company" | "global", body: NewNotification) =>
    (await apiClient.post<SuccessMessage>(mode === "company" ? "/notifications/company" : "/notifications/global", body)).data,
};
