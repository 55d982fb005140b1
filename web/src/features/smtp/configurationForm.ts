import { DEFAULT_CONFIG, DEFAULT_LIMITS, type LimitKey } from "./smtpChoices";
import { splitBlankList, splitCommaList, wholeNumberOr } from "./smtpRules";
import type { SmtpConfig } from "./smtpTypes";

export const LIMIT_KEYS = Object.keys(DEFAULT_LIMITS) as LimitKey[];

export interface ConfigurationForm {
  id?: number;
  name: string;
  hostname: string;
  listen_addresses: string[];
  allowed_networks: string[];
  allowed_domains: string[];
  local_force_tls: boolean;
  /** Limits as typed; read through `wholeNumberOr` when sent. */
  limits: Record<LimitKey, string>;
  is_active: boolean;
}

export type ListKey = "listen_addresses" | "allowed_networks" | "allowed_domains";

export function formFromConfig(config: SmtpConfig): ConfigurationForm {
  return {
    id: config.id,
    name: config.name ?? "",
    hostname: config.hostname ?? "",
    listen_addresses: splitBlankList(config.listen_addresses),
    allowed_networks: splitBlankList(config.allowed_networks),
    // A saved configuration without domains allows every address.
    allowed_domains: splitCommaList(config.allowed_domains || "*"),
    local_force_tls: Boolean(config.local_force_tls),
    limits: Object.fromEntries(LIMIT_KEYS.map((key) => [key, String(config[key] ?? DEFAULT_LIMITS[key])])) as Record<LimitKey, string>,
    is_active: config.is_active ?? true,
  };
}

export const defaultForm = () => formFromConfig(DEFAULT_CONFIG);

const sameList = (a: string[], b: string[]) => a.length === b.length && a.every((entry, index) => entry === b[index]);

export function formChanged(form: ConfigurationForm, saved: ConfigurationForm | null): boolean {
  if (!saved) return false;
  return (
    form.name !== saved.name ||
    form.hostname !== saved.hostname ||
    form.local_force_tls !== saved.local_force_tls ||
    form.is_active !== saved.is_active ||
    LIMIT_KEYS.some((key) => limitValue(form, key) !== limitValue(saved, key)) ||
    !sameList(form.listen_addresses, saved.listen_addresses) ||
    !sameList(form.allowed_networks, saved.allowed_networks) ||
    !sameList(form.allowed_domains, saved.allowed_domains)
  );
}

export const limitValue = (form: ConfigurationForm, key: LimitKey) => wholeNumberOr(form.limits[key], DEFAULT_LIMITS[key]);

/** The configuration to send, with the lists already joined and cleaned by the caller. */
export function configFromForm(form: ConfigurationForm, lists: Record<ListKey, string>): SmtpConfig {
  const limits = Object.fromEntries(LIMIT_KEYS.map((key) => [key, limitValue(form, key)])) as Record<LimitKey, number>;
  return {
    ...(form.id !== undefined ? { id: form.id } : {}),
    name: form.name,
    hostname: form.hostname,
    ...lists,
    local_force_tls: form.local_force_tls,
    ...limits,
    is_active: form.is_active,
  };
}
