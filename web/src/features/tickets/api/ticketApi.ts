import apiClient from "@/lib/api/apiClient";
import { apiUrl } from "@/lib/api/apiUrl";
import { createTicketBody } from "./createTicketBody";
import { downloadName } from "./downloadName";
import { generateTicketGuide } from "./generateTicketGuide";
import { saveBlob } from "@/lib/saveFile";
import { ticketListQuery } from "./ticketQuery";
import type {
  CallbackStatus,
  CreateTicketInput,
  StatusOption,
  Ticket,
  TicketFilters,
  TicketListResponse,
  TimelineItem,
  TimelinePage,
} from "./ticketTypes";

export type TicketListOperation = "getMyTickets" | "getCompanyTickets";

const list =
  (path: string) =>
  async (page = 1, filters: TicketFilters = {}) =>
    (await apiClient.get<TicketListResponse>(path, { params: ticketListQuery(page, filters) })).data;

const getTicketById = async (id: number | string) => (await apiClient.get<Ticket>(`/tickets/${id}`)).data;

/** Every ticket, callback and ticket-related PSA call of the back end. */
export const ticketApi = {
  async getTickets(page = 1, filters: Pick<TicketFilters, "search" | "summary" | "closed_flag"> = {}) {
    const { search, summary, closed_flag } = filters;
    return (await apiClient.get<TicketListResponse>("/tickets", { params: ticketListQuery(page, { search, summary, closed_flag }) })).data;
  },
  getCompanyTickets: list("/tickets/company-tickets"),
  getMyTickets: list("/tickets/my-tickets"),
  getTicket: getTicketById,
  getTicketById,
  async getTicketNotes(id: number | string, page = 1) {
    return (await apiClient.get<TimelinePage>(`/tickets/${id}/notes`, { params: { page } })).data;
  },
  async createNote(id: number | string, note: { text: string; detail_description_flag: boolean; internal_flag: boolean }) {
    return (await apiClient.post<TimelineItem>(`/tickets/${id}/notes`, note)).data;
  },
  async markTicketRead(id: number | string) {
    await apiClient.post(`/tickets/${id}/read`);
  },
  uploadAttachments(id: number | string, form: FormData, onProgress?: (percent: number) => void) {
    return apiClient.post<{ timeline_items?: TimelineItem[] }>(`/tickets/${id}/attachments`, form, {
      headers: { "Content-Type": "multipart/form-data" },
      onUploadProgress: (event) => {
        if (onProgress && event.total) onProgress(Math.round((event.loaded * 100) / event.total));
      },
    });
  },
  async downloadAttachment(id: number | string, guid: string, fileName: string) {
    const response = await apiClient.get<Blob>(`/tickets/${id}/attachments/${guid}/download/${encodeURIComponent(fileName)}`, {
      responseType: "blob",
    });
    const header = response.headers["content-disposition"] as string | undefined;
    saveBlob(response.data, downloadName(header) ?? fileName);
    return response;
  },
  async downloadInlineImage(imageId: string, fileName: string) {
    try {
      const response = await apiClient.get<Blob>(`${apiUrl}/v4_6_release/api/inlineimages/ovra/${imageId}`, {
        baseURL: "",
        responseType: "blob",
      });
      saveBlob(response.data, fileName);
      return response;
    } catch (error) {
      console.error("Error downloading image:", error);
      throw error;
    }
  },
  async getAvailableStatuses(id: number | string) {
    return (await apiClient.get<StatusOption[]>(`/tickets/${id}/statuses`)).data;
  },
  async updateTicketStatus(id: number | string, statusId: number | string) {
    await apiClient.put(`/tickets/${id}/status`, { status_id: statusId });
    return getTicketById(id);
  },
  generateTicketGuide,
  async createTicket(input: CreateTicketInput) {
    return (await apiClient.post<Ticket>("/tickets", createTicketBody(input))).data;
  },
  async getTicketPriorities() {
    return (await apiClient.get<StatusOption[]>("/connectwise/ticket-priorities")).data;
  },
  async createCallback(ticketId: number | string, body: Record<string, unknown>) {
    return (await apiClient.post<{ call_id?: string | number }>(`/tickets/${ticketId}/callback`, body)).data;
  },
  async checkCallbackStatus(callId: string) {
    return (await apiClient.get<CallbackStatus>(`/tickets/callback/${callId}/status`)).data;
  },
  async endCallback(callId: string) {
    await apiClient.post(`/tickets/callback/${callId}/end`);
  },
  async getBoardStatusPreferences(boardId: number | string) {
    return (await apiClient.get<unknown>(`/connectwise/board-status-preferences/${boardId}`)).data;
  },
  async updateBoardStatusPreferences(boardId: number | string, body: unknown) {
    return (await apiClient.put<unknown>(`/connectwise/board-status-preferences/${boardId}`, body)).data;
  },
  async getRestrictedCompanies() {
    return (await apiClient.get<unknown[]>("/connectwise/restricted-companies")).data;
  },
  async addRestrictedCompany(body: {
    company_id: number | string;
    restrict_registration: boolean;
    restrict_login: boolean;
    restrict_as_default: boolean;
    notes: string;
  }) {
    return (await apiClient.post<unknown>("/connectwise/restricted-companies", body)).data;
  },
  async updateRestrictedCompany(id: number | string, body: unknown) {
    return (await apiClient.put<unknown>(`/connectwise/restricted-companies/${id}`, body)).data;
  },
  async removeRestrictedCompany(id: number | string) {
    await apiClient.delete(`/connectwise/restricted-companies/${id}`);
  },
};
