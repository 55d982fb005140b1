import { z } from "zod/mini";
import { count, flag, id, optionalFlag, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { CompanySmtpUser, DnsRecordAnswer, MailLogEntry, MailLogPage, SmartHost, SmtpConfig, SmtpResult } from "./smtpTypes";

export const configReply: Reply<SmtpConfig> = record({
  id: z.catch(z.optional(z.number()), undefined),
  name: text,
  hostname: text,
  listen_addresses: text,
  allowed_networks: text,
  allowed_domains: text,
  local_force_tls: flag,
  max_connections: count,
  max_message_size: count,
  max_recipients: count,
  read_timeout: count,
  write_timeout: count,
  data_timeout: count,
  is_active: flag,
});

export const resultReply: Reply<SmtpResult> = record({ success: z.boolean(), message: text });

export const domainsReply = record({ domains: z.array(z.string()) });

const smartHost: Reply<SmartHost> = record({
  id: z.number(),
  name: text,
  hostname: text,
  port: count,
  protocol: z.catch(z.enum(["smtp", "smtps", "starttls"]), "smtp"),
  username: text,
  password: text,
  auth_method: z.catch(z.enum(["plain", "login"]), "plain"),
  skip_verify: flag,
  remote_sender: optionalText,
  sender_pattern: optionalText,
  priority: count,
  is_active: flag,
  url: optionalText,
});

export const serversReply = record({
  servers: z.pipe(
    z.nullish(z.array(smartHost)),
    z.transform((value) => value ?? []),
  ),
});

export const companyUserReply: Reply<CompanySmtpUser> = record({
  exists: flag,
  account: z.optional(
    record({
      host: optionalText,
      account_name: text,
      available_ports: z.catch(z.nullish(z.array(record({ port: count, protocol: text, ssl_tls: flag }))), undefined),
      allowed_company_domains: z.pipe(
        z.nullish(z.string()),
        z.transform((value) => value ?? null),
      ),
      allow_dkim_signing: flag,
      is_active: optionalFlag,
    }),
  ),
});

export const passwordReply = record({});

export const dnsRecordReply: Reply<DnsRecordAnswer> = record({
  success: z.boolean(),
  data: z.nullish(
    record({
      record_type: text,
      records: z.array(record({ record_name: text, domain: text })),
      record_value: text,
    }),
  ),
  message: optionalText,
});

const logEntry: Reply<MailLogEntry> = record({
  id: z.number(),
  timestamp: text,
  status: text,
  sender: text,
  recipients_list: z.pipe(
    z.nullish(z.array(z.string())),
    z.transform((value) => value ?? []),
  ),
  recipients_display: text,
  subject: optionalText,
  user_username: optionalText,
  processing_time_ms: count,
  processing_time_seconds: count,
  message_size: count,
  client_ip: optionalText,
  client_hostname: optionalText,
  remote_server_name: optionalText,
  smtp_response_code: z.catch(z.nullish(id), undefined),
  smtp_response: optionalText,
  error_message: optionalText,
});

export const mailLogReply: Reply<MailLogPage> = record({ logs: z.array(logEntry), total: count, page: count, total_pages: count });
