import apiClient from "@/lib/api/apiClient";
import { callName, checkedReply, parseReply } from "@/lib/api/checkReply";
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

/** Every ticket and callback call of the back end. */
export const ticketApi = {
  getCompanyTickets: list("/tickets/company-tickets"),
  getMyTickets: list("/tickets/my-tickets"),
  getTicket: getTicketById,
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
  async createCallback(ticketId: number | string, body: Record<string, unknown>) {
    return checkedReply(callbackReply, apiClient.post(`/tickets/${ticketId}/callback`, body));
  },
  async checkCallbackStatus(callId: string) {
    return checkedReply(callbackStatusReply, apiClient.get(`/tickets/callback/${callId}/status`));
  },
  async endCallback(callId: string) {
    await apiClient.post(`/tickets/callback/${callId}/end`);
  },
};
