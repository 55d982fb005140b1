import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { impersonationReply, memberDetailsReply, memberPageReply } from "./memberReplies";

export interface ImpersonationAnswer {
  success?: boolean;
  access?: string;
  refresh?: string;
}

export const memberApi = {
  list: (query: Record<string, string>) => checkedReply(memberPageReply, apiClient.get("/members", { params: query })),
  get: (memberId: string) => checkedReply(memberDetailsReply, apiClient.get(`/members/${memberId}`)),
  changeRole: async (uuid: string, role: string, email: string) => {
    await apiClient.patch(`/members/${uuid}`, { user_type: role, email });
  },
  impersonate: (uuid: string): Promise<ImpersonationAnswer> => checkedReply(impersonationReply, apiClient.post(`/impersonate/${uuid}`)),
};
