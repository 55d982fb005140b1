import type { Page, Route } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { analyticsBackend, SSO_PAYLOAD } from "@/testing/fakeBackend/analytics";
import { assistantBridgePage, FAKE_ASSISTANT_ORIGIN } from "@/testing/fakeBackend/assistantBridge";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { useBrowserSuite } from "./browserSuite";
import { bodiesAt, openAsAdmin } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;
let bridgeLoads: string[];

/** Points the app at the fake assistant origin and answers its bridge page with `html`. */
async function serveAssistant(html: string) {
  await page.route("**/env-config.js", (route: Route) =>
    route.fulfill({
      contentType: "text/javascript",
      body: `window._env_ = ${JSON.stringify({ VITE_API_URL: suite.server.origin, VITE_AI_URL: FAKE_ASSISTANT_ORIGIN })};`,
    }),
  );
  await page.route(`${FAKE_ASSISTANT_ORIGIN}/**`, (route: Route) => {
    if (route.request().url().includes("/static/corvane-bridge.html")) bridgeLoads.push(route.request().url());
    return route.fulfill({ contentType: "text/html", body: html });
  });
}

const signOnsReceived = async () => {
  const frame = page.frames().find((entry) => entry.url().startsWith(FAKE_ASSISTANT_ORIGIN));
  return JSON.parse((await frame?.evaluate(() => document.body.dataset.signOns ?? "[]")) ?? "[]");
};

beforeEach(async () => {
  resetFakeBackend();
  bridgeLoads = [];
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
});

// A silent bridge keeps reloading; its page must not outlive its test.
afterEach(async () => {
  await page?.close();
});

describe("assistant frame", () => {
  it("signs on once the bridge is ready and follows the assistant's route", async () => {
    await serveAssistant(assistantBridgePage("answering", "/c/42"));
    await openAsAdmin(page, suite.url, "/dashboard/the-vantrel?chat=%2Fc%2F7");
    await page.waitForURL(/chat=%2Fc%2F42/);
    await page.getByText("Connecting to The Vantrel...").waitFor({ state: "detached" });
    const address = new URL(bridgeLoads[0]);
    expect(address.pathname).toBe("/static/corvane-bridge.html");
    expect(address.searchParams.get("origin")).toBe(suite.server.origin);
    expect(address.searchParams.get("redirect")).toBe("/c/7");
    expect(await signOnsReceived()).toEqual([{ type: "sso-auth", ...SSO_PAYLOAD }]);
    expect(await page.evaluate(() => sessionStorage.getItem("ai_assistant_last_chat"))).toBe("/c/42");

    // A later visit without a chat reopens the stored route.
    await page.goto(suite.url("/dashboard/the-vantrel"));
    await page.waitForURL(/chat=%2Fc%2F42/);
    expect(new URL(bridgeLoads.at(-1)!).searchParams.get("redirect")).toBe("/c/42");
  });

  it("ignores messages from any other origin", async () => {
    await serveAssistant(assistantBridgePage("silent"));
    await openAsAdmin(page, suite.url, "/dashboard/the-vantrel");
    await page.locator('iframe[title="The Vantrel"]').waitFor();
    await page.evaluate(() => {
      window.postMessage({ type: "route:change", path: "/c/evil" }, "*");
      window.postMessage({ type: "sso-auth-complete" }, "*");
    });
    await page.waitForTimeout(500);
    expect(new URL(page.url()).searchParams.get("chat") ?? "").toBe("");
    expect(await page.evaluate(() => sessionStorage.getItem("ai_assistant_last_chat"))).toBeNull();
    await page.getByText("Connecting to The Vantrel...").waitFor();
  });

  it("reloads a silent bridge three times, 5 seconds apart, then gives up", async () => {
    await serveAssistant(assistantBridgePage("silent"));
    await openAsAdmin(page, suite.url, "/dashboard/the-vantrel");
    await page.getByText("Unable to connect to The Vantrel. Please try again later.").waitFor({ timeout: 25_000 });
    expect(bridgeLoads).toHaveLength(4);
  }, 40_000);
});

describe("floating panel", () => {
  it("opens from the header for a user with access and hands over to the full page", async () => {
    await serveAssistant(assistantBridgePage("answering", "/c/9"));
    await openAsAdmin(page, suite.url, "/dashboard/admin/members");
    await page.getByRole("button", { name: "The Vantrel" }).click();
    const panel = page.getByRole("region", { name: "The Vantrel" });
    await panel.locator('iframe[title="The Vantrel"]').waitFor();
    await panel.getByRole("button", { name: "Open full page" }).click();
    await page.waitForURL(/\/dashboard\/the-vantrel/);
    await panel.waitFor({ state: "detached" });
  });

  it("is not offered without access", async () => {
    analyticsBackend.aiAccess = false;
    await openAsAdmin(page, suite.url, "/dashboard/admin/members");
    await page.getByRole("button", { name: "New Request" }).waitFor();
    await page.waitForTimeout(300);
    expect(await page.getByRole("button", { name: "The Vantrel" }).count()).toBe(0);
  });
});

describe("access settings", () => {
  it("limits access to chosen members and saves the list", async () => {
    analyticsBackend.memberEmails = [
      { id: 1, name: "Avery Stone", email: "Avery@Example.test" },
      { id: 2, name: "Blake Moss", email: "blake@example.test" },
    ];
    await openAsAdmin(page, suite.url, "/dashboard/admin/settings/ai-access");
    const save = page.getByRole("button", { name: "Save Changes" });
    await page.getByText("All members have access").waitFor();
    expect(await save.isDisabled()).toBe(true);
    await page.getByRole("switch", { name: "Access Mode" }).click();
    await page.getByText("No members added. No one will have AI access until members are added.").waitFor();
    await page.getByRole("button", { name: "Add Member" }).click();
    const dialog = page.getByRole("dialog", { name: "Add Member" });
    await dialog.getByPlaceholder("Search members...").fill("STONE");
    await dialog.getByRole("option", { name: /Avery Stone/ }).click();
    await page.getByRole("listitem", { name: "avery@example.test" }).waitFor();
    await save.click();
    await page.getByText("AI access settings saved").waitFor();
    expect(bodiesAt("/settings/ai-access")).toEqual([{ mode: "whitelist", whitelist: ["avery@example.test"] }]);
    await page.getByText("Last updated by Avery Stone on").waitFor();
    expect(await save.isDisabled()).toBe(true);
  });
});
