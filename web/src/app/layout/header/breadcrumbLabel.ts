const LABELS: Record<string, string> = {
  "/dashboard": "Dashboard",
  "/dashboard/admin": "Admin",
  "/dashboard/admin/members": "Members",
  "/dashboard/admin/clients": "Clients",
  "/dashboard/admin/guests": "Guests",
  "/dashboard/admin/companies": "Companies",
  "/dashboard/admin/devices": "Devices",
  "/dashboard/admin/autoflow": "Autoflow",
  "/dashboard/chat": "Chat",
  "/dashboard/inbox/my-tickets": "My Tickets",
  "/dashboard/inbox/company-tickets": "Company Tickets",
  "/dashboard/remote": "Remote",
};

export function breadcrumbLabel(path: string): string {
  const clean = path.replace(/\/$/, "");
  const known = LABELS[clean];
  if (known) return known;
  const last = clean.split("/").pop() ?? "";
  return last
    .split("-")
    .map((word) => (word ? word[0]!.toUpperCase() + word.slice(1) : word))
    .join(" ");
}
