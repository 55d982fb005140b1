import type { SuccessMessage } from "@/lib/api/conventions";

export interface SmtpConfig {
  id?: number;
  name: string;
  hostname: string;
  /** Blank-separated. */
  listen_addresses: string;
  /** Blank-separated. */
  allowed_networks: string;
  /** Comma-separated. */
  allowed_domains: string;
  local_force_tls: boolean;
  max_connections: number;
  max_message_size: number;
  max_recipients: number;
  read_timeout: number;
  write_timeout: number;
  data_timeout: number;
  is_active: boolean;
}

export type SmtpProtocol = "smtp" | "smtps" | "starttls";
export type SmtpAuthMethod = "plain" | "login";

export interface SmartHost {
  id: number;
  name: string;
  hostname: string;
  port: number;
  protocol: SmtpProtocol;
  username: string;
  password: string;
  auth_method: SmtpAuthMethod;
  skip_verify: boolean;
  remote_sender?: string | null;
  sender_pattern?: string | null;
  priority: number;
  is_active: boolean;
  url?: string;
}

export type SmartHostValues = Omit<SmartHost, "id" | "url">;

export type MailStatus = "accepted" | "delivered" | "rejected" | "deferred" | "failed" | "auth_failed";

export interface MailLogEntry {
  id: number;
  timestamp: string;
  status: MailStatus | string;
  sender: string;
  recipients_list: string[];
  recipients_display: string;
  subject?: string | null;
  user_username?: string | null;
  processing_time_ms: number;
  processing_time_seconds: number;
  message_size: number;
  client_ip?: string | null;
  client_hostname?: string | null;
  remote_server_name?: string | null;
  smtp_response_code?: number | string | null;
  smtp_response?: string | null;
  error_message?: string | null;
}

export interface MailLogPage {
  logs: MailLogEntry[];
  total: number;
  page: number;
  total_pages: number;
}

export interface DnsRecord {
  record_type: string;
  records: { record_name: string; domain: string }[];
  record_value: string;
}

export interface DnsRecordAnswer {
  success: boolean;
  data?: DnsRecord | null;
  message?: string;
}

export interface AccountPort {
  port: number;
  protocol: string;
  ssl_tls: boolean;
}

export interface CompanyAccount {
  host?: string | null;
  account_name: string;
  available_ports?: AccountPort[] | null;
  /** Comma-separated FROM-domain patterns such as "@example.com". */
  allowed_company_domains: string | null;
  allow_dkim_signing: boolean;
  /** Missing counts as active. */
  is_active?: boolean;
}

export interface CompanySmtpUser {
  exists: boolean;
  account?: CompanyAccount;
  [field: string]: unknown;
}

export type SmtpResult = SuccessMessage & Record<string, unknown>;
