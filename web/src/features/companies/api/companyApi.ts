import apiClient from "@/lib/api/apiClient";
import type { PagedList } from "@/lib/api/conventions";
import type {
  AgreementAddition,
  AvailableBoard,
  BoardPreference,
  BoardPreferenceBody,
  Company,
  CompanyFlags,
  ImportAnswer,
  PsaAgreement,
  PsaAgreementAddition,
  PsaCompany,
} from "./companyTypes";

const data = async <T>(call: Promise<{ data: T }>) => (await call).data;

/** The company, PSA import, board-preference and agreement calls of the back end. */
export const companyApi = {
  list: (query: Record<string, string | number>) => data(apiClient.get<PagedList<Company>>("/companies", { params: query })),
  get: (id: number) => data(apiClient.get<Company>(`/companies/${id}`)),
  searchConnectWise: (name: string) => data(apiClient.get<PsaCompany[]>("/companies/connectwise", { params: { name } })),
  importCompany: (psaCompanyId: number) => data(apiClient.post<ImportAnswer>(`/companies/import/${psaCompanyId}`)),
  saveSettings: (id: number, flags: CompanyFlags & { has_restrictions: boolean }) =>
    data(apiClient.patch<unknown>(`/companies/${id}`, flags)),
  setRemoteAccess: (id: number, remoteAccess: boolean) => apiClient.patch<unknown>(`/companies/${id}`, { remote_access: remoteAccess }),
  boardPreferences: (companyId: number) =>
    data(apiClient.get<BoardPreference[]>("/connectwise/company-board-preferences", { params: { company: companyId } })),
  availableBoards: () => data(apiClient.get<AvailableBoard[]>("/connectwise/board-preferences/available-boards")),
  updateBoardPreference: (preferenceId: number, body: BoardPreferenceBody) =>
    data(apiClient.put<unknown>(`/connectwise/company-board-preferences/${preferenceId}`, body)),
  createBoardPreference: (companyId: number, body: BoardPreferenceBody) =>
    data(
      apiClient.post<Partial<BoardPreference> | null>("/connectwise/company-board-preferences", body, { params: { company: companyId } }),
    ),
  agreementAdditions: (companyId: number) =>
    data(apiClient.get<AgreementAddition[]>("/connectwise-agreements/additions", { params: { company_id: companyId } })),
  agreements: (companyId: number) => data(apiClient.get<PsaAgreement[]>(`/connectwise-agreements/companies/${companyId}/agreements`)),
  agreementAdditionsOf: (agreementId: number) =>
    data(apiClient.get<PsaAgreementAddition[]>(`/connectwise-agreements/agreements/${agreementId}/additions`)),
  mapAddition: (additionId: number, body: { connectwise_addition_id: string; agreement_id: number }) =>
    data(apiClient.patch<unknown>(`/connectwise-agreements/additions/${additionId}/update-connectwise-id`, body)),
};
