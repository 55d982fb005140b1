import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { companyChoicesReply, guestPageReply, reportReply } from "./guestReplies";

export interface CompanyQuery {
  page: number;
  page_size: number;
  search: string;
  sort_by: string;
  sort_order: string;
}

export const guestApi = {
  list: (query: Record<string, string>) => checkedReply(guestPageReply, apiClient.get("/guests", { params: query })),
  companies: (query: CompanyQuery) =>
    checkedReply(companyChoicesReply, apiClient.get("/companies", { params: { ...query, exclude_catch_all: "true" } })),
  setCompany: async (uuid: string, companyId: number) => {
    await apiClient.patch(`/guests/${uuid}`, { company_id: companyId });
  },
  remove: async (uuid: string) => {
    await apiClient.delete(`/guests/${uuid}`);
  },
  report: (uuid: string) => checkedReply(reportReply, apiClient.post(`/guests/${uuid}/generate-report`)),
};
