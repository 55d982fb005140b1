import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { activeUsersReply, assignmentReply, devicePageReply, licencesReply, usersReply } from "./peopleReplies";
import type { CompanyDevice, CompanyUser } from "./peopleTypes";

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
  devices: (query: Record<string, string | number | undefined>): Promise<DevicePage> =>
    checkedReply(devicePageReply, apiClient.get("/admin/company-devices", { params: query })),
  users: (query: Record<string, string | number | undefined>): Promise<UsersAnswer> =>
    checkedReply(usersReply, apiClient.get("/admin/company-users", { params: query })),
  allUsers: async (companyId: number) =>
    usersOf(await checkedReply(usersReply, apiClient.get("/admin/company-users", { params: { company_id: companyId, page_size: 1000 } }))),
  assign: (deviceId: number, userId: number): Promise<AssignmentAnswer> =>
    checkedReply(assignmentReply, apiClient.post(`/admin/company-devices/${deviceId}/assign`, { user_id: userId, billing_type: "full" })),
  unassign: (deviceId: number, userId: number): Promise<AssignmentAnswer> =>
    checkedReply(assignmentReply, apiClient.delete(`/admin/company-devices/${deviceId}/assignments/${userId}`)),
  licences: (companyId: number) => checkedReply(licencesReply, apiClient.get(`/admin/company-licenses/${companyId}`)),
  activeUsers: (companyId: number) => checkedReply(activeUsersReply, apiClient.get(`/admin/company-active-users/${companyId}`)),
};
