import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { successMessage } from "@/lib/api/replyShapes";
import * as replies from "./remoteAccessReplies";
import type { ComputerQuery } from "./types";

export interface CompanyDeviceQuery {
  company_id: number;
  search: string;
  page: number;
  page_size: number;
  sort_by: string;
  sort_order: string;
}

function computerParams(query: ComputerQuery): Record<string, string | number> {
  const params: Record<string, string | number> = { search: query.search, page: query.page, pageSize: query.pageSize };
  if (query.sortBy) {
    params.sortBy = query.sortBy;
    params.sortOrder = query.sortOrder;
  }
  return params;
}

/** Remote computers, their users, assignments and seat billing. */
export const remoteAccessApi = {
  billingSummary: (month?: string) =>
    checkedReply(replies.billingReply, apiClient.get("/billing/summary-simplified", { params: month ? { month } : undefined })),
  userAssignments: () => checkedReply(replies.assignmentsReply, apiClient.get("/user-computer-assignments")),
  revokedAssignments: () => checkedReply(replies.revokedReply, apiClient.get("/revoked-assignments-simplified")),
  computers: (query: ComputerQuery) =>
    checkedReply(replies.computerPageReply, apiClient.get("/devices", { params: computerParams(query) })),
  users: () => checkedReply(replies.usersReply, apiClient.get("/users")),
  connect: (sessionId: string) => checkedReply(replies.connectReply, apiClient.post("/remote-access", { session_id: sessionId })),
  assignUser: async (computerId: number, userId: number) => {
    await apiClient.post(`/devices/${computerId}/assign-simplified`, { user_id: userId });
  },
  removeUser: async (computerId: number, userId: number) => {
    await apiClient.delete(`/devices/${computerId}/assignments/${userId}`);
  },
  removeAllUsers: () => checkedReply(replies.removeAllReply, apiClient.post("/admin/remove-all-users", {})),
  companyDevices: (query: CompanyDeviceQuery) =>
    checkedReply(replies.companyDevicesReply, apiClient.get("/admin/company-devices", { params: query })),
  assignCompanyDevice: (deviceId: number, userId: number) =>
    checkedReply(successMessage, apiClient.post(`/admin/company-devices/${deviceId}/assign`, { user_id: userId, billing_type: "full" })),
  removeCompanyDevice: (deviceId: number, userId: number) =>
    checkedReply(successMessage, apiClient.delete(`/admin/company-devices/${deviceId}/assignments/${userId}`)),
};
