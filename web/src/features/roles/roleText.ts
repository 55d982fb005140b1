import { httpStatus } from "@/lib/api/conventions";
import { replyField } from "@/lib/api/replyText";

/** `members_view` reads "Members View". */
export function permissionDisplayName(code: string): string {
  return code
    .replace(/_/g, " ")
    .toLowerCase()
    .replace(/(^|\s)(\S)/g, (_match, space: string, letter: string) => space + letter.toUpperCase());
}

export const CUSTOM_PREFIX = "CUSTOM_";
export const isCustomRole = (role: string) => role.startsWith(CUSTOM_PREFIX);
export const customRoleName = (role: string) => role.slice(CUSTOM_PREFIX.length);

/** The toast for a failed role change. */
export function roleUpdateErrorText(error: unknown): string {
  const message = replyField(error, ["message"]);
  if (message) return `Error: ${message}`;
  const status = httpStatus(error);
  if (status === 403) return "You do not have permission to update this user";
  if (status === 404) return "User not found";
  return "Failed to update user";
}
