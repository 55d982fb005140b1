import { z } from "zod";
import { count, flag, id, optionalFlag, optionalText, record, text } from "@/lib/api/replyShapes";
import type { CompanySmtpUser, DnsRecordAnswer, MailLogEntry, MailLogPage, SmartHost, SmtpConfig, SmtpResult } from "./smtpTypes";

export const configReply: z.ZodType<SmtpConfig> = record({
  id: z.number().optional().catch(undefined),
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

export const resultReply: z.ZodType<SmtpResult> = record({ success: z.boolean(), message: text });

export const domainsReply = record({ domains: z.array(z.string()) });

const smartHost: z.ZodType<SmartHost> = record({
  id: z.number(),
  name: text,
  hostname: text,
  port: count,
  protocol: z.enum(["smtp", "smtps", "starttls"]).catch("smtp"),
  username: text,
  password: text,
  auth_method: z.enum(["plain", "login"]).catch("plain"),
  skip_verify: flag,
  remote_sender: optionalText,
  sender_pattern: optionalText,
  priority: count,
  is_active: flag,
  url: optionalText,
});

export const serversReply = record({
  servers: z
    .array(smartHost)
    .nullish()
    .transform((value) => value ?? []),
});

export const companyUserReply: z.ZodType<CompanySmtpUser> = record({
  exists: flag,
  account: record({
    host: optionalText,
    account_name: text,
    available_ports: z
      .array(record({ port: count, protocol: text, ssl_tls: flag }))
      .nullish()
      .catch(undefined),
    allowed_company_domains: z
      .string()
      .nullish()
      .transform((value) => value ?? null),
    allow_dkim_signing: flag,
    is_active: optionalFlag,
  }).optional(),
});

export const passwordReply = record({});

export const dnsRecordReply: z.ZodType<DnsRecordAnswer> = record({
  success: z.boolean(),
  data: record({
    record_type: text,
    records: z.array(record({ record_name: text, domain: text })),
    record_value: text,
  }).nullish(),
  message: optionalText,
});

const logEntry: z.ZodType<MailLogEntry> = record({
  id: z.number(),
  timestamp: text,
  status: text,
  sender: text,
  recipients_list: z
    .array(z.string())
    .nullish()
    .transform((value) => value ?? []),
  recipients_display: text,
  subject: optionalText,
  user_username: optionalText,
  processing_time_ms: count,
  processing_time_seconds: count,
  message_size: count,
  client_ip: optionalText,
  client_hostname: optionalText,
  remote_server_name: optionalText,
  smtp_response_code: id.nullish().catch(undefined),
  smtp_response: optionalText,
  error_message: optionalText,
});

export const mailLogReply: z.ZodType<MailLogPage> = record({ logs: z.array(logEntry), total: count, page: count, total_pages: count });
