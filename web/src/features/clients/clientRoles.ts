import { customRoleName, isCustomRole } from "@/features/roles";

/** The role cell of the clients list and the role badge of the user dialog. */
export function clientRoleCell(role: string): string {
  if (isCustomRole(role)) return customRoleName(role);
  return role === "CLIENT_ADMIN" ? "Admin" : "Client";
}

/** The role badge of a client's page. */
export function clientRoleBadge(role: string): string {
  if (role === "CLIENT_ADMIN") return "Client Admin";
  return role === "CLIENT" ? "Client" : role;
}

/** The chosen role's name above its permissions in the user dialog. */
export function clientRoleLabel(role: string): string {
  if (isCustomRole(role)) return customRoleName(role);
  return { CLIENT: "Client", CLIENT_ADMIN: "Client Admin", GUEST: "Guest" }[role] ?? role;
}

/** First letters of the first two words, or the first two letters of a one-word name. */
export function nameInitials(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return "";
  if (words.length === 1) return words[0]!.slice(0, 2).toUpperCase();
  return (words[0]![0]! + words[1]![0]!).toUpperCase();
}

/** A contact's initials: first and last name's first letters, or the first name's first two. */
export function contactInitials(first: string, last?: string | null): string {
  return (last ? `${first.charAt(0)}${last.charAt(0)}` : first.slice(0, 2)).toUpperCase();
}
