import apiClient from "@/lib/api/apiClient";
import { apiUrl } from "@/lib/api/apiUrl";
import { callName, checkedReply, parseReply } from "@/lib/api/checkReply";
import { anyReply } from "@/lib/api/replyShapes";
import { createTicketBody } from "./createTicketBody";
import { downloadName } from "./downloadName";
import { generateTicketGuide } from "./generateTicketGuide";
import { saveBlob } from "@/lib/saveFile";
import { ticketListQuery } from "./ticketQuery";
import {
  attachmentsReply,
  callbackReply,
  callbackStatusReply,
  statusOptionsReply,
  ticketListReply,
  ticketReply,
  timelineItemReply,
  timelinePageReply,
} from "./ticketReplies";
import type { CreateTicketInput, TicketFilters } from "./ticketTypes";

export type TicketListOperation = "getMyTickets" | "getCompanyTickets";

const list =
  (path: string) =>
  async (page = 1, filters: TicketFilters = {}) =>
    checkedReply(ticketListReply, apiClient.get(path, { params: ticketListQuery(page, filters) }));

const getTicketById = (id: number | string) => checkedReply(ticketReply, apiClient.get(`/tickets/${id}`));

/** Every ticket, callback and ticket-related PSA call of the back end. */
export const ticketApi = {
  async getTickets(page = 1, filters: Pick<TicketFilters, "search" | "summary" | "closed_flag"> = {}) {
    const { search, summary, closed_flag } = filters;
    return checkedReply(ticketListReply, apiClient.get("/tickets", { params: ticketListQuery(page, { search, summary, closed_flag }) }));
  },
  getCompanyTickets: list("/tickets/company-tickets"),
  getMyTickets: list("/tickets/my-tickets"),
  getTicket: getTicketById,
  getTicketById,
  async getTicketNotes(id: number | string, page = 1) {
    return checkedReply(timelinePageReply, apiClient.get(`/tickets/${id}/notes`, { params: { page } }));
  },
  async createNote(id: number | string, note: { text: string; detail_description_flag: boolean; internal_flag: boolean }) {
    return checkedReply(timelineItemReply, apiClient.post(`/tickets/${id}/notes`, note));
  },
  async markTicketRead(id: number | string) {
    await apiClient.post(`/tickets/${id}/read`);
  },
  async uploadAttachments(id: number | string, form: FormData, onProgress?: (percent: number) => void) {
    const response = await apiClient.post(`/tickets/${id}/attachments`, form, {
      headers: { "Content-Type": "multipart/form-data" },
      onUploadProgress: (event) => {
        if (onProgress && event.total) onProgress(Math.round((event.loaded * 100) / event.total));
      },
    });
    return { ...response, data: parseReply(callName(response), attachmentsReply, response.data) };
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
    return checkedReply(statusOptionsReply, apiClient.get(`/tickets/${id}/statuses`));
  },
  async updateTicketStatus(id: number | string, statusId: number | string) {
    await apiClient.put(`/tickets/${id}/status`, { status_id: statusId });
    return getTicketById(id);
  },
  generateTicketGuide,
  async createTicket(input: CreateTicketInput) {
    return checkedReply(ticketReply, apiClient.post("/tickets", createTicketBody(input)));
  },
  async getTicketPriorities() {
    return checkedReply(statusOptionsReply, apiClient.get("/connectwise/ticket-priorities"));
  },
  async createCallback(ticketId: number | string, body: Record<string, unknown>) {
    return checkedReply(callbackReply, apiClient.post(`/tickets/${ticketId}/callback`, body));
  },
  async checkCallbackStatus(callId: string) {
    return checkedReply(callbackStatusReply, apiClient.get(`/tickets/callback/${callId}/status`));
  },
  async endCallback(callId: string) {
    await apiClient.post(`/tickets/callback/${callId}/end`);
  },
  async getBoardStatusPreferences(boardId: number | string) {
    return checkedReply(anyReply, apiClient.get(`/connectwise/board-status-preferences/${boardId}`));
  },
  async updateBoardStatusPreferences(boardId: number | string, body: unknown) {
    return (await apiClient.put<unknown>(`/connectwise/board-status-preferences/${boardId}`, body)).data;
  },
  async getRestrictedCompanies() {
    return checkedReply(anyReply, apiClient.get("/connectwise/restricted-companies"));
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
