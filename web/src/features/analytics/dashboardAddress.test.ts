import { describe, expect, it } from "vitest";
import { browserFrameAddress, dashboardPath, hostFrameAddress, isSafeUid } from "./dashboardAddress";

describe("dashboard addresses", () => {
  it.each([
    [{ uid: "call-analytics" }, "dark", "/d/call-analytics/call-analytics?kiosk&theme=dark"],
    [{ path: "explore" }, "light", "/explore?theme=light"],
    [{ path: "dashboard/new?orgId=1" }, "dark", "/dashboard/new?orgId=1&theme=dark"],
  ] as const)("%j in %s", (target, theme, path) => {
    expect(dashboardPath(target, theme)).toBe(path);
  });

  it("puts the token and path in the host's bootstrap address", () => {
    const address = new URL(hostFrameAddress("https://api.example.net", "t o&k", "/explore?theme=dark"));
    expect(address.pathname).toBe("/api/grafana-bootstrap");
    expect(address.searchParams.get("token")).toBe("t o&k");
    expect(address.searchParams.get("path")).toBe("/explore?theme=dark");
    expect(browserFrameAddress("https://app.example.net", "/explore?theme=dark")).toBe(
      "https://app.example.net/grafana/explore?theme=dark",
    );
  });

  it.each([
    ["user-analytics", true],
    ["A1_b-2", true],
    ["", false],
    ["../admin", false],
    ["x?y", false],
    ["a/b", false],
    ["a b", false],
  ])("uid %j is safe: %s", (uid, safe) => {
    expect(isSafeUid(uid)).toBe(safe);
  });
});
