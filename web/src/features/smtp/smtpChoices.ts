import type { MailStatus, SmartHostValues, SmtpAuthMethod, SmtpConfig, SmtpProtocol } from "./smtpTypes";

// Shown in placeholders, hints and messages; not sent anywhere.
export const EXAMPLE_DOMAIN_PATTERN = "@example.com";
export const EXAMPLE_ADDRESS = "user@example.com";
export const EXAMPLE_HOST = "smtp.example.com";
export const EXAMPLE_SENDER_PATTERN = ".*@example\\.com";
export const PLACEHOLDER_HOSTNAME = "mail.localhost.localdomain";

export const PROTOCOLS: { value: SmtpProtocol; label: string; port: number }[] = [
  { value: "smtp", label: "SMTP (unencrypted)", port: 25 },
  { value: "smtps", label: "SMTPS (TLS)", port: 465 },
  { value: "starttls", label: "STARTTLS", port: 587 },
];

export const AUTH_METHODS: { value: SmtpAuthMethod; label: string }[] = [
  { value: "plain", label: "PLAIN" },
  { value: "login", label: "LOGIN" },
];

export const MAIL_STATUSES: { value: MailStatus; label: string }[] = [
  { value: "accepted", label: "Accepted" },
  { value: "delivered", label: "Delivered" },
  { value: "rejected", label: "Rejected" },
  { value: "deferred", label: "Deferred" },
  { value: "failed", label: "Failed" },
  { value: "auth_failed", label: "Authentication Failed" },
];

export const defaultPortOf = (protocol: SmtpProtocol) => PROTOCOLS.find((entry) => entry.value === protocol)?.port ?? 587;

export const DEFAULT_LIMITS = {
  max_connections: 100,
  max_message_size: 10_240_000,
  max_recipients: 100,
  read_timeout: 60,
  write_timeout: 60,
  data_timeout: 300,
} as const;

export type LimitKey = keyof typeof DEFAULT_LIMITS;

export const DEFAULT_CONFIG: SmtpConfig = {
  name: "default",
  hostname: PLACEHOLDER_HOSTNAME,
  listen_addresses: "starttls://0.0.0.0:587 tls://0.0.0.0:465",
  allowed_networks: "10.0.0.0/8 172.16.0.0/12 192.168.0.0/16",
  allowed_domains: "*",
  local_force_tls: false,
  ...DEFAULT_LIMITS,
  is_active: true,
};

export const NEW_SMART_HOST: SmartHostValues = {
  name: "",
  hostname: "",
  port: 587,
  protocol: "starttls",
  username: "",
  password: "",
  auth_method: "plain",
  skip_verify: false,
  remote_sender: "",
  sender_pattern: "",
  priority: 0,
  is_active: true,
};
