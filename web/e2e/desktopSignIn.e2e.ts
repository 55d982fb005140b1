import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { useBrowserSuite } from "./browserSuite";

const suite = useBrowserSuite();
const { url } = suite;
let page: Page;

type HostCall = { cmd: string; args: Record<string, unknown> };
type FakeHost = { calls: HostCall[]; deliver: (event: string, payload: unknown, windowLabel?: string, origin?: string) => void };

/** A stand-in for the desktop host's bridge, with a way for the test to deliver host events. */
async function installFakeHost(platform = "linux") {
  await page.addInitScript((hostPlatform: string) => {
    const calls: { cmd: string; args: Record<string, unknown> }[] = [];
    const listeners = new Map<string, Set<(event: unknown) => void>>();
    const tokens = new Map<string, string>();
    (window as unknown as { __host: FakeHost }).__host = {
      calls,
      // Like the host, every page event names the window and the page origin it came from.
      deliver: (event, payload, windowLabel = "main", origin = "quorvelant://localhost") =>
        listeners.get(event)?.forEach((handler) => handler({ event, payload, windowLabel, origin })),
    };
    window.__QUORVELANT__ = {
      windowLabel: "main",
      platform: hostPlatform,
      invoke: async (cmd: string, args: Record<string, unknown> = {}) => {
        calls.push({ cmd, args });
        // The iOS web-authentication session finishing without handing back a session.
        if (cmd === "plugin:web-auth|authenticate") return { success: true };
        if (cmd === "store_token") tokens.set(String(args.key), String(args.value));
        if (cmd === "get_token") return tokens.get(String(args.key)) ?? null;
        if (cmd === "get_app_version") return "0.3.17";
        if (cmd === "plugin:window|is_focused") return true;
        return null;
      },
      listen: (event: string, handler: (event: unknown) => void) => {
        const set = listeners.get(event) ?? new Set();
        set.add(handler);
        listeners.set(event, set);
        return () => set.delete(handler);
      },
    } as never;
  }, platform);
}

const hostCalls = () => page.evaluate(() => (window as unknown as { __host: FakeHost }).__host.calls);
const deliver = (event: string, payload: unknown, windowLabel?: string, origin?: string) =>
  page.evaluate(
    ([name, body, label, from]) =>
      (window as unknown as { __host: FakeHost }).__host.deliver(
        name as string,
        body,
        label as string | undefined,
        from as string | undefined,
      ),
    [event, payload, windowLabel, origin] as const,
  );

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});

afterEach(async () => {
  await page?.close();
});

describe("Microsoft sign-in inside the desktop host", () => {
  beforeEach(() => installFakeHost());

  it("opens the sign-in window and completes on the success event from that window", async () => {
    await page.goto(url("/login"));
    await page.getByRole("button", { name: "Sign in with Microsoft" }).click();
    await page.getByRole("button", { name: "Signing in..." }).waitFor();
    // The button turns before the window is asked for, so wait for the call itself.
    const created = async () => (await hostCalls()).find((call) => call.cmd === "plugin:webview|create_webview_window")?.args;
    await expect.poll(created, { timeout: 10_000 }).toMatchObject({
      label: "microsoft-auth",
      url: `${suite.server.origin}/api/microsoft-login?auth_type=jwt&state=desktop-jwt`,
      width: 500,
      height: 700,
      resizable: false,
    });

    await deliver("microsoft-auth-success", { sessionId: "forged" }, "main", suite.server.origin);
    await deliver("microsoft-auth-success", { sessionId: "foreign" }, "microsoft-auth", "https://elsewhere.example");
    await deliver("microsoft-auth-success", { sessionId: "sess-1" }, "microsoft-auth", suite.server.origin);
    await page.waitForURL(url("/dashboard/inbox/my-tickets"));
    const exchanges = fakeBackend.requests
      .filter((request) => request.path.startsWith("/retrieve-oauth-tokens/"))
      .map((request) => request.path);
    expect(exchanges).toEqual(["/retrieve-oauth-tokens/sess-1"]);
  });

  it("takes a sign-in link only while a sign-in started here is pending", async () => {
    await page.goto(url("/login"));
    await page.getByText("Sign in to manage your support tickets").waitFor();
    const link = "quorvelant-app://auth/callback?session_id=sess-2";
    await deliver("deep-link", { source: "second_instance", timestamp: "2026-12-17 20:00:00 UTC", url: link });
    await page.waitForTimeout(500);
    expect(page.url()).toBe(url("/login"));
    expect(await page.evaluate(() => localStorage.getItem("pendingDeepLink"))).toBeNull();

    await page.evaluate(() => localStorage.setItem("microsoft_signin_pending_until", String(Date.now() + 60_000)));
    await deliver("deep-link", { source: "second_instance", timestamp: "2026-12-17 20:00:01 UTC", url: link });
    await page.waitForURL(url("/dashboard/support"));
    await page.getByText("Successfully signed in with Microsoft").waitFor();
    expect((await hostCalls()).filter((call) => call.cmd === "store_token").map((call) => call.args.key)).toEqual([
      "refresh_token",
      "access_token",
    ]);
  });
});

describe("Microsoft sign-in that hands on without a session", () => {
  it("says the sign-in was not completed instead of claiming it was", async () => {
    await installFakeHost("ios");
    await page.clock.install();
    await page.goto(url("/login"));
    await page.getByRole("button", { name: "Sign in with Microsoft" }).click();
    await page.getByRole("button", { name: "Signing in..." }).waitFor();
    await page.clock.runFor(11_000);
    await page.getByText("Sign-in was not completed. Please try again.").waitFor();
    expect(await page.getByText(/Authentication completed/).count()).toBe(0);
    await page.getByRole("button", { name: "Sign in with Microsoft" }).waitFor();
  });
});
