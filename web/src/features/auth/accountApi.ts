import apiClient from "@/lib/api/apiClient";
import type { SuccessMessage } from "@/lib/api/conventions";
import type { MeResponse, User } from "@/lib/session/types";

export type ProfileChanges = Partial<Pick<User, "first_name" | "last_name" | "phone_number">>;

const impersonationHeaders = (token: string) => ({ Authorization: `Bearer ${token}` });

/** The signed-in account: who am I, profile, sign-out, company and impersonation. */
export const accountApi = {
  getMe: async () => (await apiClient.get<MeResponse>("/me")).data,
  updateMe: async (changes: ProfileChanges) => (await apiClient.patch<User>("/me", changes)).data,
  deleteMe: async () => {
    await apiClient.delete("/me");
  },
  logout: async () => {
    await apiClient.post("/logout");
  },
  setPrimaryCompany: async (companyId: number) => {
    await apiClient.post(`/user/companies/${companyId}/set-primary`);
  },
  impersonationStatus: async (token: string) =>
    (await apiClient.get<{ is_impersonating: boolean }>("/user/impersonation-status", { headers: impersonationHeaders(token) })).data,
  stopImpersonation: async (token: string) =>
    (await apiClient.post<SuccessMessage>("/stop-impersonation", null, { headers: impersonationHeaders(token) })).data,
};
