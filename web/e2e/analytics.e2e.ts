import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { analyticsBackend } from "@/testing/fakeBackend/analytics";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend, freshAccessToken } from "@/testing/fakeBackend/state";
import { useBrowserSuite } from "./browserSuite";
import { installHostWithToken, openAsAdmin } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
});

const frameSource = (title: string) => page.locator(`iframe[title="${title}"]`).getAttribute("src");
const posted = (path: string) => fakeBackend.requests.filter((entry) => entry.method === "POST" && entry.path === path);

describe("dashboard frame", () => {
  it("opens a browser dashboard session and frames the dashboard on the app's own origin", async () => {
    await page.emulateMedia({ colorScheme: "dark" });
    await openAsAdmin(page, suite.url, "/dashboard/call-analytics");
    await page.locator('iframe[title="Call Analytics"]').waitFor();
    expect(await frameSource("Call Analytics")).toBe(`${suite.server.origin}/grafana/d/call-analytics/call-analytics?kiosk&theme=dark`);
    expect(posted("/grafana-session")).toHaveLength(1);
  });

  it("frames a path dashboard through the bootstrap address inside the desktop host", async () => {
    await installHostWithToken(page, freshAccessToken());
    await openAsAdmin(page, suite.url, "/dashboard/analytics-new");
    await page.locator('iframe[title="New Dashboard"]').waitFor();
    const source = new URL((await frameSource("New Dashboard"))!);
    expect(source.origin + source.pathname).toBe(`${suite.server.origin}/api/grafana-bootstrap`);
    expect(source.searchParams.get("token")).toBe("boot-1");
    expect(source.searchParams.get("path")).toBe("/dashboard/new?orgId=1&theme=light");
    expect(posted("/grafana-session")).toHaveLength(0);
  });

  it("shows the back end's refusal in red", async () => {
    analyticsBackend.sessionStatus = 503;
    await openAsAdmin(page, suite.url, "/dashboard/user-analytics");
    await page.getByText("Grafana is unavailable").waitFor();
  });

  it("loads nothing for a uid with characters outside letters, digits, - and _", async () => {
    await openAsAdmin(page, suite.url, `/dashboard/analytics/${encodeURIComponent("x?kiosk&y")}`);
    await page.getByText("Invalid dashboard id").waitFor();
    expect(await page.locator("iframe").count()).toBe(0);
    expect(posted("/grafana-session")).toHaveLength(0);
  });
});

describe("dashboard management", () => {
  it("shows a provisioned dashboard as System and switches it out of the menu", async () => {
    await openAsAdmin(page, suite.url, "/dashboard/analytics-manage");
    const row = page.getByRole("row", { name: /Operations/ });
    await row.getByText("System").waitFor();
    const menu = row.getByRole("switch", { name: "Show Operations in menu" });
    expect(await menu.getAttribute("aria-checked")).toBe("true");
    await menu.click();
    await expect.poll(() => menu.getAttribute("aria-checked")).toBe("false");
    expect(fakeBackend.bodies.filter((entry) => entry.path === "/grafana-dashboards/ops").map((entry) => entry.body)).toEqual([
      { show_in_menu: false },
    ]);
    await row.getByRole("button", { name: "Actions for Operations" }).click();
    await page.getByRole("menuitem", { name: "View" }).waitFor();
    expect(await page.getByRole("menuitem", { name: "Delete" }).count()).toBe(0);
  });
});
