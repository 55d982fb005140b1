import type { AxiosResponse } from "axios";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { errorText } from "@/lib/api/conventions";
import * as replies from "./smtpReplies";
import * as rules from "./smtpRules";
import type { CompanySmtpUser, SmartHostValues, SmtpConfig, SmtpResult } from "./smtpTypes";
import type { Reply } from "@/lib/api/replyShapes";

const failed = (message: string): SmtpResult => ({ success: false, message });

type Call = () => Promise<AxiosResponse<unknown>>;

async function orFallBack<T>(reply: Reply<T>, call: Call, fallBack: T): Promise<T> {
  try {
    return await checkedReply(reply, call());
  } catch {
    return fallBack;
  }
}

async function orError<T>(reply: Reply<T>, call: Call, message: string): Promise<T> {
  try {
    return await checkedReply(reply, call());
  } catch (error) {
    throw new Error(message, { cause: error });
  }
}

const userPath = (companyId: number | string, rest = "") => `/smtp/company-smtp-user/${companyId}${rest}`;

/** Every call to the SMTP relay's administration goes through here. */
export const smtpService = {
  getSMTPConfig: () => orError(replies.configReply, () => apiClient.get("/smtp/config"), "Failed to load SMTP configuration"),
  updateSMTPConfig: (config: SmtpConfig) =>
    orFallBack(replies.resultReply, () => apiClient.post("/smtp/config", config), failed("Failed to update SMTP configuration")),
  async getAvailableDomains(): Promise<{ domains: string[] }> {
    try {
      return await checkedReply(replies.domainsReply, apiClient.get("/smtp/available-domains"));
    } catch (error) {
      throw new Error(errorText(error, "Failed to load available domains", ["detail"]), { cause: error });
    }
  },
  getRemoteServers: async () =>
    (await orError(replies.serversReply, () => apiClient.get("/smtp/remote-servers"), "Failed to load smart hosts")).servers,
  createRemoteServer: (values: Partial<SmartHostValues>) =>
    orFallBack(replies.resultReply, () => apiClient.post("/smtp/remote-servers", values), failed("Failed to create smart host")),
  updateRemoteServer: (id: number, values: Partial<SmartHostValues>) =>
    orFallBack(replies.resultReply, () => apiClient.patch(`/smtp/remote-servers/${id}`, values), failed("Failed to update smart host")),
  deleteRemoteServer: (id: number) =>
    orFallBack(replies.resultReply, () => apiClient.delete(`/smtp/remote-servers/${id}`), failed("Failed to delete smart host")),
  getCompanySMTPUser: (companyId: number | string) =>
    orFallBack(replies.companyUserReply, () => apiClient.get(userPath(companyId)), { exists: false } as CompanySmtpUser),
  createCompanySMTPUser: (companyId: number | string, username: string) =>
    checkedReply(replies.resultReply, apiClient.post(userPath(companyId), { username })),
  getCompanySMTPUserPassword: (companyId: number | string) =>
    orError(replies.passwordReply, () => apiClient.get(userPath(companyId, "/password")), "Failed to retrieve SMTP user password"),
  resetCompanySMTPUserPassword: (companyId: number | string) =>
    orFallBack(
      replies.resultReply,
      () => apiClient.post(userPath(companyId, "/reset-password")),
      failed("Failed to reset SMTP user password"),
    ),
  updateCompanySMTPUserStatus: (companyId: number | string, active: boolean) =>
    orFallBack(
      replies.resultReply,
      () => apiClient.patch(userPath(companyId, "/status"), { is_active: active }),
      failed(`Failed to ${active ? "enable" : "disable"} SMTP user`),
    ),
  deleteCompanySMTPUser: (companyId: number | string) =>
    orFallBack(replies.resultReply, () => apiClient.delete(userPath(companyId)), failed("Failed to delete SMTP user")),
  updateCompanySMTPUserAllowedCompanyDomains: (companyId: number | string, domains: string) =>
    orFallBack(
      replies.resultReply,
      () => apiClient.patch(userPath(companyId, "/allowed-company-domains"), { allowed_company_domains: domains }),
      failed("Failed to update allowed company domains"),
    ),
  updateCompanySMTPUserDKIMSigning: (companyId: number | string, allow: boolean) =>
    orFallBack(
      replies.resultReply,
      () => apiClient.patch(userPath(companyId, "/dkim-signing"), { allow_dkim_signing: allow }),
      failed("Failed to update DKIM signing setting"),
    ),
  getDKIMDNSRecord: () =>
    orFallBack(replies.dnsRecordReply, () => apiClient.get("/smtp/dkim-dns-record"), {
      success: false,
      message: "Failed to fetch DKIM DNS record",
    }),
  getCompanyDKIMDNSRecord: (companyId: number | string) =>
    orFallBack(replies.dnsRecordReply, () => apiClient.get(`/smtp/company-dkim-dns-record/${companyId}`), {
      success: false,
      message: "Failed to fetch company DKIM DNS record",
    }),
  getSMTPMailLogs: (query: Record<string, string | number | null | undefined>) =>
    orError(
      replies.mailLogReply,
      () => apiClient.get("/smtp/mail-logs", { params: presentEntries(query) }),
      "Failed to load SMTP mail logs",
    ),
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
