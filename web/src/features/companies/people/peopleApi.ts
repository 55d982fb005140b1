import apiClient from "@/lib/api/apiClient";
import type { ActiveUsers, CompanyDevice, CompanyUser, LicenceSummary } from "./peopleTypes";

export interface DevicePage {
  items: CompanyDevice[];
  total: number;
  total_pages: number;
}

export interface AssignmentAnswer {
  success?: boolean;
  message?: string;
}

type UsersAnswer = CompanyUser[] | { items?: CompanyUser[]; total?: number; total_pages?: number };

/** The users of an answer that may be a bare list. */
export const usersOf = (answer: UsersAnswer): CompanyUser[] => (Array.isArray(answer) ? answer : (answer.items ?? []));

/** A company's devices, users, assignments and licences. */
export const peopleApi = {
  devices: async (query: Record<string, string | number | undefined>) =>
    (await apiClient.get<DevicePage>("/admin/company-devices", { params: query })).data,
  users: async (query: Record<string, string | number | undefined>) =>
    (await apiClient.get<UsersAnswer>("/admin/company-users", { params: query })).data,
  allUsers: async (companyId: number) =>
    usersOf((await apiClient.get<UsersAnswer>("/admin/company-users", { params: { company_id: companyId, page_size: 1000 } })).data),
  assign: async (deviceId: number, userId: number) =>
    (await apiClient.post<AssignmentAnswer>(`/admin/company-devices/${deviceId}/assign`, { user_id: userId, billing_type: "full" })).data,
  unassign: async (deviceId: number, userId: number) =>
    (await apiClient.delete<AssignmentAnswer>(`/admin/company-devices/${deviceId}/assignments/${userId}`)).data,
  licences: async (companyId: number) => (await apiClient.get<LicenceSummary>(`/admin/company-licenses/${companyId}`)).data,
  activeUsers: async (companyId: number) => (await apiClient.get<ActiveUsers>(`/admin/company-active-users/${companyId}`)).data,
};
