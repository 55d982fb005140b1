import type { TypingUser } from "./chatTypes";

interface Names {
  first_name?: string | null;
  last_name?: string | null;
  email?: string;
}

const firstName = (name: string) => name.trim().split(" ")[0] ?? "";

/** The indicator's text for the people typing in the shown chat. */
export function typingText(users: TypingUser[]): string {
  const [first, second] = users;
  if (!first) return "";
  if (users.length === 1) return `${firstName(first.name)} is typing...`;
  if (users.length === 2 && second) return `${firstName(first.name)} and ${firstName(second.name)} are typing...`;
  return `${firstName(first.name)} and ${users.length - 1} others are typing...`;
}

/** The name announced with "typing_start": customers by full name, staff as "Dana L.". */
export function typingName(user: Names | null, customer: boolean): string {
  if (!user) return "Unknown User";
  const first = user.first_name?.trim() ?? "";
  const last = user.last_name?.trim() ?? "";
  if (customer) return `${first} ${last}`.trim() || user.email || "Unknown User";
  if (first && last) return `${first} ${last[0]}.`;
  return first || last || user.email || "Unknown User";
}

/** The sender name of a message the user writes. */
export function senderName(user: Names | null): string {
  const full = `${user?.first_name?.trim() ?? ""} ${user?.last_name?.trim() ?? ""}`.trim();
  return full || user?.email || "Unknown";
}

export function initialsOf(name: string | undefined): string {
  const words = (name ?? "").trim().split(/\s+/).filter(Boolean);
  return words
    .slice(0, 2)
    .map((word) => word[0]?.toUpperCase())
    .join("");
}
