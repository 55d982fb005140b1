import type { SortOrder } from "@/lib/api/conventions";

export interface VaultSecret {
  name: string;
  enabled: boolean;
  content_type?: string | null;
  created_on?: string | null;
  updated_on?: string | null;
  expires_on?: string | null;
  expiration_status: string;
}

const collator = new Intl.Collator();
const textOf = (secret: VaultSecret, key: string) => {
  const value = (secret as unknown as Record<string, unknown>)[key];
  return value === null || value === undefined ? "" : String(value);
};

/** All secrets sorted by `key` as texts; a missing value is the empty text, so descending puts it last. */
export function sortSecrets(secrets: VaultSecret[], key: string, order: SortOrder): VaultSecret[] {
  const sorted = [...secrets].sort((a, b) => collator.compare(textOf(a, key), textOf(b, key)));
  return order === "desc" ? sorted.reverse() : sorted;
}

const STATUS_LOOK: Record<string, { label: string; className: string }> = {
  expired: { label: "Expired", className: "border-red-400 bg-red-50 text-red-700 dark:bg-red-950 dark:text-red-300" },
  expiring_soon: { label: "Expiring Soon", className: "border-amber-400 bg-amber-50 text-amber-800 dark:bg-amber-950 dark:text-amber-300" },
  healthy: { label: "Healthy", className: "border-green-400 bg-green-50 text-green-700 dark:bg-green-950 dark:text-green-300" },
  no_expiry: { label: "No Expiry", className: "bg-muted text-muted-foreground" },
};

export const statusLook = (status: string) => STATUS_LOOK[status] ?? { label: status, className: "bg-muted text-muted-foreground" };
