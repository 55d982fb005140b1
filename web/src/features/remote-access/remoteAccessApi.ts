import apiClient from "@/lib/api/apiClient";
import type { PagedList, SuccessMessage } from "@/lib/api/conventions";
import type { BillingSummary, CompanyDevice, ComputerPage, ComputerQuery, RemoteUser, UserAssignments } from "./types";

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
  billingSummary: async (month?: string) =>
    (await apiClient.get<BillingSummary>("/billing/summary-simplified", { params: month ? { month } : undefined })).data,
  userAssignments: async () => (await apiClient.get<UserAssignments | null>("/user-computer-assignments")).data ?? {},
  revokedAssignments: async () => (await apiClient.get<unknown>("/revoked-assignments-simplified")).data,
  computers: async (query: ComputerQuery) => (await apiClient.get<ComputerPage>("/devices", { params: computerParams(query) })).data,
  users: async () => (await apiClient.get<RemoteUser[]>("/users")).data,
  connect: async (sessionId: string) => (await apiClient.post<{ url?: string }>("/remote-access", { session_id: sessionId })).data,
  assignUser: async (computerId: number, userId: number) => {
    await apiClient.post(`/devices/${computerId}/assign-simplified`, { user_id: userId });
  },
  removeUser: async (computerId: number, userId: number) => {
    await apiClient.delete(`/devices/${computerId}/assignments/${userId}`);
  },
  removeAllUsers: async () => (await apiClient.post<{ removed: number; devices_processed: number }>("/admin/remove-all-users", {})).data,
  companyDevices: async (query: CompanyDeviceQuery) =>
    (await apiClient.get<Partial<PagedList<CompanyDevice>>>("/admin/company-devices", { params: query })).data,
  assignCompanyDevice: async (deviceId: number, userId: number) =>
    (await apiClient.post<SuccessMessage>(`/admin/company-devices/${deviceId}/assign`, { user_id: userId, billing_type: "full" })).data,
  removeCompanyDevice: async (deviceId: number, userId: number) =>
    (await apiClient.delete<SuccessMessage>(`/admin/company-devices/${deviceId}/assignments/${userId}`)).data,
};
