/** Digits only, at most ten. */
export const phoneDigits = (text: string) => text.replace(/\D/g, "").slice(0, 10);

/** "(555) 123-4567" as far as the digits go. */
export function formatPhone(digits: string): string {
  if (digits.length === 0) return "";
  if (digits.length <= 3) return `(${digits}`;
  if (digits.length <= 6) return `(${digits.slice(0, 3)}) ${digits.slice(3)}`;
  return `(${digits.slice(0, 3)}) ${digits.slice(3, 6)}-${digits.slice(6)}`;
}

export function roleBadge(role: string | undefined): string {
  if (!role) return "";
  if (role.startsWith("CUSTOM_")) return role.slice("CUSTOM_".length);
  if (role === "CLIENT_ADMIN") return "Admin";
  if (role === "CLIENT") return "Client";
  return role;
}

export function accountRole(role: string | undefined): string {
  if (!role) return "Unknown";
  return role.replace("_", " ").replace("CLIENT", "Client").replace("STAFF", "Staff");
}
