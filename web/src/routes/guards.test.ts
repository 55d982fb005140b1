import { createMemoryHistory } from "@tanstack/react-router";
import { describe, expect, it, vi } from "vitest";
import { makeUser } from "@/testing/fakeBackend/users";
import { createAppRouter } from "./router";

async function landingOf(path: string, role?: string, permissions: string[] = []) {
  if (role) localStorage.setItem("user", JSON.stringify(makeUser(role, permissions)));
  const router = createAppRouter(createMemoryHistory({ initialEntries: [path] }));
  await router.load();
  return router.state.location.href;
}

describe("route guards", () => {
  it.each([
    { role: "CLIENT_ADMIN", path: "/dashboard/admin/settings/general", landing: "/unauthorized" },
    { role: "CLIENT_ADMIN", path: "/dashboard/admin/pto/calendar", landing: "/unauthorized" },
    { role: "MEMBER_ADMIN", path: "/dashboard/admin/settings/general", landing: "/dashboard/admin/settings/general" },
    { role: "MEMBER_ADMIN", path: "/dashboard/admin/pto/calendar", landing: "/dashboard/admin/pto/calendar" },
    { role: "MEMBER_ADMIN", path: "/dashboard/admin/pto", landing: "/dashboard/admin/pto/calendar" },
    { role: "CUSTOM_MEMBER_LEAD", path: "/dashboard/hud", landing: "/unauthorized" },
    { role: "GUEST", path: "/dashboard/chat", landing: "/dashboard/guest" },
    { role: "GUEST", path: "/dashboard", landing: "/dashboard/guest" },
    { role: "CLIENT", path: "/dashboard", landing: "/dashboard/support" },
    { role: "CLIENT", path: "/dashboard/call-analytics", landing: "/dashboard/support" },
    { role: "MEMBER", path: "/dashboard/analytics-manage", landing: "/dashboard/guest" },
    { role: "ADMIN", path: "/dashboard/admin", landing: "/dashboard/admin/members" },
    { role: "ADMIN", path: "/dashboard/admin/integrations/", landing: "/dashboard/admin/integrations/connectwise" },
    { role: "ADMIN", path: "/dashboard/admin/voice/call-history-v2", landing: "/dashboard/admin/voice/call-history" },
    { role: "ADMIN", path: "/dashboard/ai-assistant?chat=42", landing: "/dashboard/the-vantrel?chat=42" },
    { role: "MEMBER", path: "/dashboard/admin/call-details/c1", landing: "/unauthorized" },
    { role: "CLIENT_ADMIN", path: "/dashboard/admin/session-details/s1", landing: "/unauthorized" },
    { role: "MEMBER_ADMIN", path: "/dashboard/admin/call-details/c1", landing: "/dashboard/admin/call-details/c1" },
    { role: "CLIENT_ADMIN", path: "/dashboard/admin/settings/phone", landing: "/unauthorized" },
    { role: "GUEST", path: "/", landing: "/dashboard/guest" },
    { role: "MEMBER", path: "/", landing: "/dashboard/support" },
  ])("$role opening $path lands on $landing", async ({ role, path, landing }) => {
    const permissions = role === "ADMIN" ? ["members_view", "integrations_view_connectwise", "voice_view_call_history"] : [];
    expect(await landingOf(path, role, permissions)).toBe(landing);
  });

  it.each([
    { path: "/dashboard/admin/members", permissions: ["members_view"], landing: "/dashboard/admin/members" },
    { path: "/dashboard/admin/members", permissions: ["clients_view"], landing: "/unauthorized" },
    { path: "/dashboard/admin/pto/approvals", permissions: ["pto_manage_settings"], landing: "/unauthorized" },
    { path: "/dashboard/remote", permissions: ["support_remote_access_view"], landing: "/dashboard/remote" },
  ])("permission guard: $path with $permissions lands on $landing", async ({ path, permissions, landing }) => {
    expect(await landingOf(path, "MEMBER", permissions)).toBe(landing);
  });

  it("sends a signed-out visitor to sign-in with the full path and search", async () => {
    expect(await landingOf("/dashboard/hud?view=wall")).toBe("/login?redirect=%2Fdashboard%2Fhud%3Fview%3Dwall");
  });

  it("treats an unreadable stored user as none", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    localStorage.setItem("user", "{not json");
    expect(await landingOf("/dashboard/chat")).toMatch(/^\/login\?redirect=/);
    expect(console.error).toHaveBeenCalledWith("Error parsing user from localStorage:", expect.anything());
  });

  it("keeps public pages open to everyone", async () => {
    expect(await landingOf("/pto/review?token=t&action=approve")).toBe("/pto/review?token=t&action=approve");
  });
});
