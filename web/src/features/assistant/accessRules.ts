export type AccessMode = "all" | "whitelist";

/** Adds an address in lower case, trimmed, and only once. */
export function withAddress(whitelist: string[], email: string): string[] {
  const address = email.trim().toLowerCase();
  return !address || whitelist.includes(address) ? whitelist : [...whitelist, address];
}

/** Whether the mode or the set of addresses differs from the stored one (order aside). */
export function accessChanged(mode: AccessMode, whitelist: string[], stored: { mode: AccessMode; whitelist: string[] }): boolean {
  const current = new Set(whitelist);
  const before = new Set(stored.whitelist);
  return mode !== stored.mode || current.size !== before.size || [...current].some((address) => !before.has(address));
}

export interface MemberEmail {
  id: number;
  name: string;
  email: string;
}

/** Members matching the search by name or address (case aside), leaving out those already listed. */
export function pickableMembers(members: MemberEmail[], whitelist: string[], search: string): MemberEmail[] {
  const text = search.trim().toLowerCase();
  return members.filter(
    (member) =>
      !whitelist.includes(member.email.trim().toLowerCase()) &&
      (member.name.toLowerCase().includes(text) || member.email.toLowerCase().includes(text)),
  );
}
