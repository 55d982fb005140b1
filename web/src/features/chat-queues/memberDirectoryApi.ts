import apiClient from "@/lib/api/apiClient";

export interface MemberEmail {
  uuid: string;
  name: string;
  email: string;
}

/** Members who may join a queue. */
export const memberDirectoryApi = {
  getMemberEmails: async () => (await apiClient.get<MemberEmail[]>("/members/emails")).data ?? [],
};
