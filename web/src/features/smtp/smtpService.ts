import apiClient from "@/lib/api/apiClient";
import { errorText } from "@/lib/api/conventions";
import * as rules from "./smtpRules";
import type { CompanySmtpUser, DnsRecordAnswer, MailLogPage, SmartHost, SmartHostValues, SmtpConfig, SmtpResult } from "./smtpTypes";

const failed = (message: string): SmtpResult => ({ success: false, message });

async function orFallBack<T>(call: () => Promise<{ data: T }>, fallBack: T): Promise<T> {
  try {
    return (await call()).data;
  } catch {
    return fallBack;
  }
}

async function orError<T>(call: () => Promise<{ data: T }>, message: string): Promise<T> {
  try {
    return (await call()).data;
  } catch (error) {
    throw new Error(message, { cause: error });
  }
}

const userPath = (companyId: number | string, rest = "") => `/smtp/company-smtp-user/${companyId}${rest}`;

/** Every call to the SMTP relay's administration goes through here. */
export const smtpService = {
  getSMTPConfig: () => orError(() => apiClient.get<SmtpConfig>("/smtp/config"), "Failed to load SMTP configuration"),
  updateSMTPConfig: (config: SmtpConfig) =>
    orFallBack(() => apiClient.post<SmtpResult>("/smtp/config", config), failed("Failed to update SMTP configuration")),
  async getAvailableDomains(): Promise<{ domains: string[] }> {
    try {
      return (await apiClient.get<{ domains: string[] }>("/smtp/available-domains")).data;
    } catch (error) {
      throw new Error(errorText(error, "Failed to load available domains", ["detail"]), { cause: error });
    }
  },
  getRemoteServers: async () =>
    (await orError(() => apiClient.get<{ servers: SmartHost[] }>("/smtp/remote-servers"), "Failed to load smart hosts")).servers ?? [],
  createRemoteServer: (values: Partial<SmartHostValues>) =>
    orFallBack(() => apiClient.post<SmtpResult>("/smtp/remote-servers", values), failed("Failed to create smart host")),
  updateRemoteServer: (id: number, values: Partial<SmartHostValues>) =>
    orFallBack(() => apiClient.patch<SmtpResult>(`/smtp/remote-servers/${id}`, values), failed("Failed to update smart host")),
  deleteRemoteServer: (id: number) =>
    orFallBack(() => apiClient.delete<SmtpResult>(`/smtp/remote-servers/${id}`), failed("Failed to delete smart host")),
  getCompanySMTPUser: (companyId: number | string) =>
    orFallBack(() => apiClient.get<CompanySmtpUser>(userPath(companyId)), { exists: false } as CompanySmtpUser),
  createCompanySMTPUser: async (companyId: number | string, username: string) =>
    (await apiClient.post<SmtpResult>(userPath(companyId), { username })).data,
  getCompanySMTPUserPassword: (companyId: number | string) =>
    orError(() => apiClient.get<Record<string, unknown>>(userPath(companyId, "/password")), "Failed to retrieve SMTP user password"),
  resetCompanySMTPUserPassword: (companyId: number | string) =>
    orFallBack(() => apiClient.post<SmtpResult>(userPath(companyId, "/reset-password")), failed("Failed to reset SMTP user password")),
  updateCompanySMTPUserStatus: (companyId: number | string, active: boolean) =>
    orFallBack(
      () => apiClient.patch<SmtpResult>(userPath(companyId, "/status"), { is_active: active }),
      failed(`Failed to ${active ? "enable" : "disable"} SMTP user`),
    ),
  deleteCompanySMTPUser: (companyId: number | string) =>
    orFallBack(() => apiClient.delete<SmtpResult>(userPath(companyId)), failed("Failed to delete SMTP user")),
  updateCompanySMTPUserAllowedCompanyDomains: (companyId: number | string, domains: string) =>
    orFallBack(
      () => apiClient.patch<SmtpResult>(userPath(companyId, "/allowed-company-domains"), { allowed_company_domains: domains }),
      failed("Failed to update allowed company domains"),
    ),
  updateCompanySMTPUserDKIMSigning: (companyId: number | string, allow: boolean) =>
    orFallBack(
      () => apiClient.patch<SmtpResult>(userPath(companyId, "/dkim-signing"), { allow_dkim_signing: allow }),
      failed("Failed to update DKIM signing setting"),
    ),
  getDKIMDNSRecord: () =>
    orFallBack(() => apiClient.get<DnsRecordAnswer>("/smtp/dkim-dns-record"), {
      success: false,
      message: "Failed to fetch DKIM DNS record",
    }),
  getCompanyDKIMDNSRecord: (companyId: number | string) =>
    orFallBack(() => apiClient.get<DnsRecordAnswer>(`/smtp/company-dkim-dns-record/${companyId}`), {
      success: false,
      message: "Failed to fetch company DKIM DNS record",
    }),
  getSMTPMailLogs: (query: Record<string, string | number | null | undefined>) =>
    orError(() => apiClient.get<MailLogPage>("/smtp/mail-logs", { params: presentEntries(query) }), "Failed to load SMTP mail logs"),
  validateSMTPConfig: rules.validateSMTPConfig,
  validateRemoteServer: rules.validateRemoteServer,
  cleanListenAddresses: rules.cleanListenAddresses,
  validateListenAddresses: rules.validateListenAddresses,
  cleanAllowedNetworks: rules.cleanAllowedNetworks,
  validateAllowedNetworks: rules.validateAllowedNetworks,
  cleanAllowedDomains: rules.cleanAllowedDomains,
  validateAllowedDomains: rules.validateAllowedDomains,
  cleanAllowedCompanyDomains: rules.cleanAllowedCompanyDomains,
  validateAllowedCompanyDomains: rules.validateAllowedCompanyDomains,
};

function presentEntries(query: Record<string, string | number | null | undefined>) {
  return Object.fromEntries(Object.entries(query).filter(([, value]) => value !== undefined && value !== null && value !== ""));
}
