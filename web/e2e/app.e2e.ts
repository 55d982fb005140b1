import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";

const ARTEFACTS = join(import.meta.dirname, "..", "test-results");

const suite = useBrowserSuite();
const { url } = suite;
let page: Page;
const signedInAs = (role: string, permissions: string[]) => JSON.stringify(makeUser(role, permissions));

async function storeUser(user: string) {
  await page.goto(url("/unauthorized"));
  await page.evaluate((value) => localStorage.setItem("user", value), user);
}

beforeAll(() => mkdirSync(ARTEFACTS, { recursive: true }));

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});

describe("signed out", () => {
  it("sends a deep route to sign-in with the full path and search", async () => {
    await page.goto(url("/dashboard/hud?view=wall&range=7d"));
    await page.waitForURL(/\/login\?/);
    const redirect = new URL(page.url()).searchParams.get("redirect");
    expect(redirect).toBe("/dashboard/hud?view=wall&range=7d");
    await page.getByText("Sign In").first().waitFor();
  });

  it("shows the landing page at the root", async () => {
    await page.goto(url("/"));
    await page.getByRole("button", { name: "Get Started" }).waitFor();
    expect(await page.title()).toBe("Quorvelant");
    await page.screenshot({ path: join(ARTEFACTS, "landing-chromium.png") });
  });
});

describe("signed in", () => {
  beforeEach(async () => {
    fakeBackend.me = makeUser("ADMIN", ALL_ADMIN_PERMISSIONS);
    await storeUser(JSON.stringify(fakeBackend.me));
  });

  it("moves call-history-v2 to call-history", async () => {
    await page.goto(url("/dashboard/admin/voice/call-history-v2"));
    await page.waitForURL(url("/dashboard/admin/voice/call-history"));
    await page.getByRole("heading", { name: "Call History", level: 2 }).waitFor();
  });

  it("shows the 404 page inside the layout for an unknown admin route", async () => {
    await page.goto(url("/dashboard/admin/no-such-page"));
    await page.getByText("Page Not Found").waitFor();
    await page.getByTestId("splash").waitFor({ state: "detached" });
    expect(await page.getByTestId("sidebar").isVisible()).toBe(true);
    expect(await page.getByRole("button", { name: "Toggle Sidebar" }).isVisible()).toBe(true);
    await page.screenshot({ path: join(ARTEFACTS, "admin-not-found.png") });
  });

  it("keeps the sidebar collapsed across a reload", async () => {
    await page.goto(url("/dashboard/admin/members"));
    const sidebar = page.getByTestId("sidebar");
    await sidebar.waitFor();
    await page.getByTestId("splash").waitFor({ state: "detached" });
    expect(await sidebar.getAttribute("data-state")).toBe("expanded");
    await page.getByRole("button", { name: "Toggle Sidebar" }).click();
    expect(await sidebar.getAttribute("data-state")).toBe("collapsed");
    const cookie = (await suite.context.cookies()).find((entry) => entry.name === "sidebar:state");
    expect(cookie?.value).toBe("false");
    await page.reload();
    await page.getByTestId("sidebar").waitFor();
    expect(await page.getByTestId("sidebar").getAttribute("data-state")).toBe("collapsed");
    await page.keyboard.press("Control+b");
    expect(await page.getByTestId("sidebar").getAttribute("data-state")).toBe("expanded");
  });

  it("opens the navigation as a sheet in a narrow window", async () => {
    await page.setViewportSize({ width: 700, height: 800 });
    await page.goto(url("/dashboard/admin/members"));
    await page.getByTestId("splash").waitFor({ state: "detached" });
    expect(await page.getByTestId("sidebar").count()).toBe(0);
    await page.getByRole("button", { name: "Toggle Sidebar" }).click();
    const sheet = page.getByRole("dialog");
    await sheet.getByRole("link", { name: "Companies" }).click();
    await page.waitForURL(url("/dashboard/admin/companies"));
    await sheet.waitFor({ state: "detached" });
  });

  it("goes to sign-in when GET /me fails at start", async () => {
    fakeBackend.meStatus = 500;
    await page.goto(url("/dashboard/admin/members?page=2"));
    await page.getByText("Error: Failed to load user data").waitFor();
    await page.getByText("Redirecting to login...").waitFor();
    await page.waitForURL(/\/login\?redirect=/);
    expect(new URL(page.url()).searchParams.get("redirect")).toBe("/dashboard/admin/members?page=2");
    expect(await page.evaluate(() => localStorage.getItem("user"))).toBeNull();
  });

  it("lets a client admin nowhere near the admin settings", async () => {
    await storeUser(signedInAs("CLIENT_ADMIN", ["support_create_ticket"]));
    await page.goto(url("/dashboard/admin/settings/general"));
    await page.waitForURL(url("/unauthorized"));
    await page.getByText("Access Denied").waitFor();
  });
});

describe("guest access", () => {
  it("moves a guest on to support within 10 seconds of being given a role", async () => {
    const guest = makeUser("GUEST", []);
    fakeBackend.me = guest;
    await storeUser(JSON.stringify(guest));
    await page.clock.install();
    await page.goto(url("/dashboard/chat"));
    await page.waitForURL(url("/dashboard/guest"));
    await page.getByText("Guest Access").waitFor();
    fakeBackend.me = { ...guest, role: "CLIENT", permissions: ["support_create_ticket"] };
    await page.clock.runFor(10_000);
    await page.waitForURL(url("/dashboard/support"));
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem("user")))!).role).toBe("CLIENT");
  });
});

describe("inside the desktop host", () => {
  it("draws the title bar over the signed-out flow and drives the window through the bridge", async () => {
    await page.addInitScript(() => {
      const calls: string[] = [];
      (window as unknown as { __hostCalls: string[] }).__hostCalls = calls;
      window.__QUORVELANT__ = {
        windowLabel: "main",
        platform: "linux",
        invoke: async (cmd: string) => {
          calls.push(cmd);
          if (cmd === "plugin:window|title") return "Jexa Helpdesk v0.3.17";
          if (cmd === "get_app_version") return "0.3.17";
          if (cmd === "plugin:window|current_monitor") {
            return {
              name: "s",
              size: { width: 1920, height: 1080 },
              position: { x: 0, y: 0 },
              scale_factor: 1,
              work_area: { position: { x: 0, y: 0 }, size: { width: 1920, height: 1080 } },
            };
          }
          if (cmd === "get_token") return null;
          return null;
        },
        listen: () => () => undefined,
      };
    });
    await page.goto(url("/"));
    const titleBar = page.getByTestId("titlebar");
    await titleBar.waitFor();
    await page.getByText("Jexa Helpdesk v0.3.17").waitFor();
    await page.getByRole("button", { name: "Get Started" }).waitFor();
    await page.locator("#titlebar-minimize").click();
    await page.screenshot({ path: join(ARTEFACTS, "desktop-titlebar-chromium.png") });
    const calls = await page.evaluate(() => (window as unknown as { __hostCalls: string[] }).__hostCalls);
    expect(calls).toEqual(expect.arrayContaining(["get_app_version", "plugin:window|current_monitor", "plugin:window|minimize"]));
    expect(calls).not.toContain("plugin:window|set_size");
    const box = await titleBar.boundingBox();
    expect(box?.height).toBe(32);
  });
});
