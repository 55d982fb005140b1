import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, record, successMessage } from "@/lib/api/replyShapes";
import { meReply, userReply } from "@/lib/session/sessionReplies";
import type { User } from "@/lib/session/types";

export type ProfileChanges = Partial<Pick<User, "first_name" | "last_name" | "phone_number">>;

const impersonationStatusReply = record({ is_impersonating: flag });

const impersonationHeaders = (token: string) => ({ Authorization: `Bearer ${token}` });

/** The signed-in account: who am I, profile, sign-out, company and impersonation. */
export const accountApi = {
  getMe: () => checkedReply(meReply, apiClient.get("/me")),
  updateMe: (changes: ProfileChanges) => checkedReply(userReply, apiClient.patch("/me", changes)),
  deleteMe: async () => {
    await apiClient.delete("/me");
  },
  logout: async () => {
    await apiClient.post("/logout");
  },
  setPrimaryCompany: async (companyId: number) => {
    await apiClient.post(`/user/companies/${companyId}/set-primary`);
  },
  impersonationStatus: (token: string) =>
    checkedReply(impersonationStatusReply, apiClient.get("/user/impersonation-status", { headers: impersonationHeaders(token) })),
  stopImpersonation: (token: string) =>
    checkedReply(successMessage, apiClient.post("/stop-impersonation", null, { headers: impersonationHeaders(token) })),
};
