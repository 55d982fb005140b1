import { describe, expect, it } from "vitest";
import { makeUser } from "@/testing/fakeBackend/users";
import { navigationGroups, visibleNavigation } from "./navigation";

function visibleNames(role: string, permissions: string[], flags = { remoteAccess: false, aiAccess: false }) {
  const groups = visibleNavigation(navigationGroups([{ uid: "ops", title: "Operations" }]), makeUser(role, permissions), flags);
  return groups.flatMap((group) =>
    group.items.map((item) => (item.children ? `${item.name}[${item.children.map((c) => c.name).join(",")}]` : item.name)),
  );
}

describe("sidebar visibility", () => {
  it.each([
    { role: "CLIENT_ADMIN", permissions: ["support_create_ticket", "members_view"], shown: ["New Request", "Members"] },
    { role: "CLIENT_ADMIN", permissions: ["companies_view"], shown: ["Companies"] },
    { role: "CLIENT_ADMIN", permissions: ["smtp_settings_manage"], shown: ["Settings[SMTP]"] },
    { role: "CUSTOM_MEMBER_LEAD", permissions: [], shown: ["PTO[Calendar,New Request,My Requests]", "HUD"] },
    {
      role: "MEMBER_ADMIN",
      permissions: ["companies_view", "clients_manage_roles_and_permissions"],
      shown: [
        "Companies",
        "Roles[Client Roles]",
        "Settings[General,Phone,Boards,AI Access]",
        "PTO[Calendar,New Request,My Requests]",
        "Communication[Voice Settings]",
        "Dashboards[Operations,Manage Dashboards,Explore,New Dashboard]",
        "HUD",
      ],
    },
    { role: "CLIENT", permissions: ["support_inbox_view_my_tickets", "support_remote_access_view"], shown: ["Inbox[My Tickets]"] },
  ])("$role with $permissions sees $shown", ({ role, permissions, shown }) => {
    expect(visibleNames(role, permissions)).toEqual(shown);
  });

  it("shows Remote only with the session's remote-access flag", () => {
    expect(visibleNames("CLIENT", ["support_remote_access_view"], { remoteAccess: true, aiAccess: false })).toEqual(["Remote"]);
  });

  it("shows nothing to nobody", () => {
    expect(visibleNavigation(navigationGroups([]), null, { remoteAccess: true, aiAccess: true })).toEqual([
      { label: "Support", items: [expect.objectContaining({ name: "The Vantrel" })] },
    ]);
  });
});
