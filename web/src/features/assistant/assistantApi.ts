import apiClient from "@/lib/api/apiClient";
import { sharedRequest } from "@/lib/api/sharedRequest";

export interface SsoPayload {
  email: string;
  name: string;
  timestamp: string | number;
  signature: string;
}

export const assistantApi = {
  ssoToken: async () => (await apiClient.get<SsoPayload>("/ai-sso-token")).data,
  /** Whether `user` may use the assistant; the header and the sidebar share one answer. */
  accessCheck: (user: string) =>
    sharedRequest(`ai-access-check:${user}`, async () => (await apiClient.get<{ has_access: boolean }>("/ai-access-check")).data),
};
