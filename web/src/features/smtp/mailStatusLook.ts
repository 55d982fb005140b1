import { MAIL_STATUSES } from "./smtpChoices";

const BADGE_COLOURS: Record<string, string> = {
  accepted: "border-blue-400 bg-blue-50 text-blue-700 dark:bg-blue-950 dark:text-blue-300",
  delivered: "border-green-400 bg-green-50 text-green-700 dark:bg-green-950 dark:text-green-300",
  rejected: "border-red-400 bg-red-50 text-red-700 dark:bg-red-950 dark:text-red-300",
  failed: "border-red-400 bg-red-50 text-red-700 dark:bg-red-950 dark:text-red-300",
  deferred: "border-yellow-400 bg-yellow-50 text-yellow-800 dark:bg-yellow-950 dark:text-yellow-300",
  auth_failed: "border-orange-400 bg-orange-50 text-orange-700 dark:bg-orange-950 dark:text-orange-300",
};

export const statusBadgeClass = (status: string) => BADGE_COLOURS[status] ?? "bg-muted text-muted-foreground";

export const statusLabel = (status: string) => MAIL_STATUSES.find((entry) => entry.value === status)?.label ?? status;

/** The table's badge is shorter than the full label for failed sign-ins. */
export const statusBadgeText = (status: string) => (status === "auth_failed" ? "Auth Failed" : statusLabel(status));
