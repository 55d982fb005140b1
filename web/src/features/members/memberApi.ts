import apiClient from "@/lib/api/apiClient";
import type { PagedList } from "@/lib/api/conventions";
import type { Member, MemberDetails } from "./types";

export interface ImpersonationAnswer {
  success?: boolean;
  access?: string;
  refresh?: string;
}

export const memberApi = {
  list: async (query: Record<string, string>) => (await apiClient.get<PagedList<Member>>("/members", { params: query })).data,
  get: async (memberId: string) => (await apiClient.get<MemberDetails>(`/members/${memberId}`)).data,
  changeRole: async (uuid: string, role: string, email: string) => {
    await apiClient.patch(`/members/${uuid}`, { user_type: role, email });
  },
  impersonate: async (uuid: string) => (await apiClient.post<ImpersonationAnswer>(`/impersonate/${uuid}`)).data,
};
