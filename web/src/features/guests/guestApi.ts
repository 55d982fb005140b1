import apiClient from "@/lib/api/apiClient";
import type { PagedList } from "@/lib/api/conventions";
import type { CompanyChoice, Guest, GuestReport } from "./types";

export interface CompanyQuery {
  page: number;
  page_size: number;
  search: string;
  sort_by: string;
  sort_order: string;
}

export const guestApi = {
  list: async (query: Record<string, string>) => (await apiClient.get<PagedList<Guest>>("/guests", { params: query })).data,
  companies: async (query: CompanyQuery) =>
    (
      await apiClient.get<{ items: CompanyChoice[]; total_pages: number }>("/companies", {
        params: { ...query, exclude_catch_all: "true" },
      })
    ).data,
  setCompany: async (uuid: string, companyId: number) => {
    await apiClient.patch(`/guests/${uuid}`, { company_id: companyId });
  },
  remove: async (uuid: string) => {
    await apiClient.delete(`/guests/${uuid}`);
  },
  report: async (uuid: string) => (await apiClient.post<GuestReport>(`/guests/${uuid}/generate-report`)).data,
};
