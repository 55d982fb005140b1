import { EXAMPLE_ADDRESS, EXAMPLE_DOMAIN_PATTERN } from "./smtpChoices";
import type { SmartHostValues, SmtpConfig } from "./smtpTypes";

const blankSeparated = (text: string | null | undefined) =>
  (text ?? "")
    .split(/\s+/)
    .map((entry) => entry.trim())
    .filter(Boolean);
const commaSeparated = (text: string | null | undefined) =>
  (text ?? "")
    .split(",")
    .map((entry) => entry.trim())
    .filter(Boolean);

export const cleanListenAddresses = (text: string | null | undefined) => blankSeparated(text).join(" ");
export const cleanAllowedNetworks = (text: string | null | undefined) => blankSeparated(text).join(" ");
export const cleanAllowedDomains = (text: string | null | undefined) => commaSeparated(text).join(", ");
export const cleanAllowedCompanyDomains = cleanAllowedDomains;

export const splitBlankList = blankSeparated;
export const splitCommaList = commaSeparated;

const isBlank = (text: string | null | undefined) => !text || text.trim() === "";

/** Runs `check` on each entry not seen before (case aside); a repeat gets `duplicate` and nothing more. */
function eachEntry(
  entries: string[],
  duplicate: (entry: string) => string,
  check: (entry: string, position: number) => string[],
): string[] {
  const seen = new Set<string>();
  return entries.flatMap((entry, index) => {
    const key = entry.toLowerCase();
    if (seen.has(key)) return [duplicate(entry)];
    seen.add(key);
    return check(entry, index + 1);
  });
}

const LISTEN_ADDRESS = /^(?:(?:starttls|tls|smtp):\/\/)?\d{1,3}(?:\.\d{1,3}){3}:(\d{1,5})$/;
const TRAILING_PORT = /:(\d+)$/;
const portInRange = (port: number) => port >= 1 && port <= 65535;

export function validateListenAddresses(text: string | null | undefined): string[] {
  if (isBlank(text)) return ["Listen addresses are required"];
  const entries = blankSeparated(text);
  if (entries.length === 0) return ["At least one listen address is required"];
  return eachEntry(
    entries,
    (entry) => `Duplicate listen address found: '${entry}'`,
    (entry, position) => {
      const errors: string[] = [];
      const trailing = TRAILING_PORT.exec(entry)?.[1];
      const badPort = trailing !== undefined && !portInRange(Number(trailing));
      // An out-of-range port makes the whole address malformed as well.
      if (!LISTEN_ADDRESS.test(entry) || badPort) {
        errors.push(`Invalid listen address at position ${position}: '${entry}'. Expected format: protocol://host:port or host:port`);
      }
      if (badPort) errors.push(`Invalid port number at position ${position}: '${trailing}'. Must be between 1 and 65535`);
      return errors;
    },
  );
}

const IPV4_CIDR = /^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\/(\d{1,2})$/;
const IPV6_CIDR = /^[0-9a-fA-F]*:[0-9a-fA-F:]*\/(\d{1,3})$/;

function networkErrors(entry: string, position: number): string[] {
  const v4 = IPV4_CIDR.exec(entry);
  if (v4) {
    if (Number(v4[5]) > 32) return [`Invalid subnet mask at position ${position}: '${entry}'. IPv4 mask must be between 0 and 32`];
    if (v4.slice(1, 5).some((octet) => Number(octet) > 255)) {
      return [`Invalid IP address at position ${position}: '${entry}'. Each octet must be between 0 and 255`];
    }
    return [];
  }
  const v6 = IPV6_CIDR.exec(entry);
  if (v6) {
    return Number(v6[1]) > 128 ? [`Invalid subnet mask at position ${position}: '${entry}'. IPv6 mask must be between 0 and 128`] : [];
  }
  return [`Invalid network format at position ${position}: '${entry}'. Expected CIDR notation (e.g., 192.168.1.0/24)`];
}

export function validateAllowedNetworks(text: string | null | undefined): string[] {
  if (isBlank(text)) return ["Allowed networks are required"];
  const entries = blankSeparated(text);
  if (entries.length === 0) return ["At least one network is required"];
  return eachEntry(entries, (entry) => `Duplicate network found: '${entry}'`, networkErrors);
}

const DOMAIN_PATTERN = /^@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$/;
const EMAIL_ADDRESS = /^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$/;

const domainPatternError = (entry: string, position: number) =>
  DOMAIN_PATTERN.test(entry)
    ? []
    : [`Invalid domain pattern at position ${position}: '${entry}'. Expected format: ${EXAMPLE_DOMAIN_PATTERN}`];
const duplicateDomain = (entry: string) => `Duplicate domain found: '${entry}'`;

export function validateAllowedDomains(text: string | null | undefined): string[] {
  return eachEntry(commaSeparated(text), duplicateDomain, (entry, position) => {
    if (entry === "*") return [];
    if (entry.startsWith("@")) return domainPatternError(entry, position);
    return EMAIL_ADDRESS.test(entry)
      ? []
      : [`Invalid email address at position ${position}: '${entry}'. Expected format: ${EXAMPLE_ADDRESS}`];
  });
}

export function validateAllowedCompanyDomains(text: string | null | undefined): string[] {
  return eachEntry(commaSeparated(text), duplicateDomain, (entry, position) =>
    entry.startsWith("@")
      ? domainPatternError(entry, position)
      : [`Invalid format at position ${position}: '${entry}'. Only domain patterns are allowed (e.g., ${EXAMPLE_DOMAIN_PATTERN}).`],
  );
}

const LIMIT_RULES: [keyof SmtpConfig, number, string][] = [
  ["max_connections", 1, "Max connections must be at least 1"],
  ["max_message_size", 1024, "Max message size must be at least 1024 bytes"],
  ["max_recipients", 1, "Max recipients must be at least 1"],
  ["read_timeout", 1, "Read timeout must be at least 1 second"],
  ["write_timeout", 1, "Write timeout must be at least 1 second"],
  ["data_timeout", 1, "Data timeout must be at least 1 second"],
];

export function validateSMTPConfig(config: SmtpConfig): string[] {
  const errors = isBlank(config.hostname) ? ["Hostname is required"] : [];
  for (const [key, minimum, message] of LIMIT_RULES) {
    if (Number(config[key]) < minimum) errors.push(message);
  }
  return errors;
}

const LOOSE_EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** Checks only the fields present in `values`. */
export function validateRemoteServer(values: Partial<SmartHostValues>): string[] {
  const errors: string[] = [];
  if ("name" in values && isBlank(values.name)) errors.push("Server name is required");
  if ("hostname" in values && isBlank(values.hostname)) errors.push("Hostname is required");
  if ("port" in values && !(Number.isInteger(values.port) && portInRange(Number(values.port))))
    errors.push("Port must be between 1 and 65535");
  if ("priority" in values && Number(values.priority) < 0) errors.push("Priority cannot be negative");
  if (values.remote_sender && !LOOSE_EMAIL.test(values.remote_sender)) errors.push("Remote sender must be a valid email address");
  return errors;
}

/** A form field's text as a whole number, or `fallback` when it does not read as one. */
export function wholeNumberOr(text: string | number, fallback: number): number {
  const trimmed = String(text).trim();
  return /^-?\d+$/.test(trimmed) ? Number(trimmed) : fallback;
}
