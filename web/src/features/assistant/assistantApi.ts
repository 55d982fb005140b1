import apiClient from "@/lib/api/apiClient";

export interface SsoPayload {
  email: string;
  name: string;
  timestamp: string | number;
  signature: string;
}

export const assistantApi = {
  ssoToken: async () => (await apiClient.get<SsoPayload>("/ai-sso-token")).data,
};
