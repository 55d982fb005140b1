import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { companyDevicesApi } from "./companyDevicesApi";
import { activeUsersReply, licencesReply, usersReply } from "./peopleReplies";
import type { CompanyUser } from "./peopleTypes";

type UsersAnswer = CompanyUser[] | { items?: CompanyUser[]; total?: number; total_pages?: number };

/** The users of an answer that may be a bare list. */
export const usersOf = (answer: UsersAnswer): CompanyUser[] => (Array.isArray(answer) ? answer : (answer.items ?? []));

/** A company's devices, users, assignments and licences. */
export const peopleApi = {
  ...companyDevicesApi,
  users: (query: Record<string, string | number | undefined>): Promise<UsersAnswer> =>
    checkedReply(usersReply, apiClient.get("/admin/company-users", { params: query })),
  allUsers: async (companyId: number) =>
    usersOf(await checkedReply(usersReply, apiClient.get("/admin/company-users", { params: { company_id: companyId, page_size: 1000 } }))),
  licences: (companyId: number) => checkedReply(licencesReply, apiClient.get(`/admin/company-licenses/${companyId}`)),
  activeUsers: (companyId: number) => checkedReply(activeUsersReply, apiClient.get(`/admin/company-active-users/${companyId}`)),
};
