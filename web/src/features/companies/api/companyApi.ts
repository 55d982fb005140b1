import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import {
  agreementAdditionsReply,
  agreementsReply,
  availableBoardsReply,
  boardPreferencesReply,
  companyPageReply,
  companyReply,
  createdBoardPreferenceReply,
  importReply,
  psaAdditionsReply,
  psaCompaniesReply,
} from "./companyReplies";
import type { BoardPreferenceBody, CompanyFlags } from "./companyTypes";

const data = async <T>(call: Promise<{ data: T }>) => (await call).data;

/** The company, PSA import, board-preference and agreement calls of the back end. */
export const companyApi = {
  list: (query: Record<string, string | number>) => checkedReply(companyPageReply, apiClient.get("/companies", { params: query })),
  get: (id: number) => checkedReply(companyReply, apiClient.get(`/companies/${id}`)),
  searchConnectWise: (name: string) => checkedReply(psaCompaniesReply, apiClient.get("/companies/connectwise", { params: { name } })),
  importCompany: (psaCompanyId: number) => checkedReply(importReply, apiClient.post(`/companies/import/${psaCompanyId}`)),
  saveSettings: (id: number, flags: CompanyFlags & { has_restrictions: boolean }) =>
    data(apiClient.patch<unknown>(`/companies/${id}`, flags)),
  setRemoteAccess: (id: number, remoteAccess: boolean) => apiClient.patch<unknown>(`/companies/${id}`, { remote_access: remoteAccess }),
  boardPreferences: (companyId: number) =>
    checkedReply(boardPreferencesReply, apiClient.get("/connectwise/company-board-preferences", { params: { company: companyId } })),
  availableBoards: () => checkedReply(availableBoardsReply, apiClient.get("/connectwise/board-preferences/available-boards")),
  updateBoardPreference: (preferenceId: number, body: BoardPreferenceBody) =>
    data(apiClient.put<unknown>(`/connectwise/company-board-preferences/${preferenceId}`, body)),
  createBoardPreference: (companyId: number, body: BoardPreferenceBody) =>
    checkedReply(
      createdBoardPreferenceReply,
      apiClient.post("/connectwise/company-board-preferences", body, { params: { company: companyId } }),
    ),
  agreementAdditions: (companyId: number) =>
    checkedReply(agreementAdditionsReply, apiClient.get("/connectwise-agreements/additions", { params: { company_id: companyId } })),
  agreements: (companyId: number) =>
    checkedReply(agreementsReply, apiClient.get(`/connectwise-agreements/companies/${companyId}/agreements`)),
  agreementAdditionsOf: (agreementId: number) =>
    checkedReply(psaAdditionsReply, apiClient.get(`/connectwise-agreements/agreements/${agreementId}/additions`)),
  mapAddition: (additionId: number, body: { connectwise_addition_id: string; agreement_id: number }) =>
    data(apiClient.patch<unknown>(`/connectwise-agreements/additions/${additionId}/update-connectwise-id`, body)),
};
