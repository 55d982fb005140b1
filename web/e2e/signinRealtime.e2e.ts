import type { Page, Route } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeNotification, notificationsBackend } from "@/testing/fakeBackend/notifications";
import { signInBackend } from "@/testing/fakeBackend/signIn";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { useBrowserSuite } from "./browserSuite";
import { attachFakeRealtime } from "./fakeRealtime";
import { until } from "./until";

const suite = useBrowserSuite();
const { url } = suite;
let realtime: ReturnType<typeof attachFakeRealtime>;
let page: Page;

// Registered after the suite's own hooks: attached once the server runs, closed before it stops.
beforeAll(() => {
  realtime = attachFakeRealtime(suite.server.server);
});

afterAll(async () => {
  await realtime?.close();
});

beforeEach(async () => {
  resetFakeBackend();
  realtime.dropAll();
  realtime.connections.length = 0;
  page = await suite.freshPage();
});

// Earlier pages would reconnect to the fake channel and get in the way.
afterEach(async () => {
  await page?.close();
});

async function requestCode(email = "dana@example.test") {
  await page.getByPlaceholder("Email address").fill(email);
  await page.getByRole("button", { name: "Send One-Time Password" }).click();
}

describe("sign-in page", () => {
  it("shows a rate-limited e-mail step with a countdown on the send button", async () => {
    signInBackend.requestOtp = { status: 429, message: "Too many requests. Please wait 2 minutes." };
    await page.clock.install();
    await page.goto(url("/login"));
    await requestCode();
    await page.getByText("Too many requests for this email. Please wait 2 minutes or try a different email address.").waitFor();
    const retry = page.getByRole("button", { name: "Retry in 2:00" });
    await retry.waitFor();
    expect(await retry.isDisabled()).toBe(true);
    await page.clock.runFor(1000);
    await page.getByRole("button", { name: "Retry in 1:59" }).waitFor();
    await page.getByText("Rate Limited").waitFor();
  });

  it("upper-cases the code and sends an unknown user to registration", async () => {
    signInBackend.verifyOtp = { status: 404, message: "User not found" };
    await page.goto(url("/login"));
    await requestCode();
    await page.getByText("We sent a code to dana@example.test").waitFor();
    await page.getByLabel("Verification code").fill("ab12cd");
    expect(await page.getByTestId("code-cell").allTextContents()).toEqual(["A", "B", "1", "2", "C", "D"]);
    await page.getByRole("button", { name: "Verify Code" }).click();
    await page.waitForURL(url("/register"));
    expect(fakeBackend.bodies.find((entry) => entry.path === "/verify-otp")?.body).toEqual({ email: "dana@example.test", otp: "AB12CD" });
  });

  it.each([
    {
      name: "cannot be reached",
      answer: (route: Route) => route.abort("connectionrefused"),
      says: (origin: string) => `Failed to send OTP: the server could not be reached at ${origin}.`,
    },
    {
      name: "answers with a web page",
      answer: (route: Route) =>
        route.fulfill({ status: 200, contentType: "text/html", body: "<!doctype html><html><body>Welcome</body></html>" }),
      says: () => "Failed to send OTP",
    },
  ])("stays on the e-mail step and says so when the server $name", async ({ answer, says }) => {
    await page.route("**/api/request-otp", answer);
    await page.goto(url("/login"));
    await requestCode();
    await page.getByText(says(suite.server.origin), { exact: true }).waitFor();
    expect(await page.getByPlaceholder("Email address").isVisible()).toBe(true);
  });

  it.each([
    ["/dashboard/chat?tab=my", "/dashboard/chat?tab=my"],
    ["https://evil.example/x", "/dashboard/support"],
    ["//evil.example", "/dashboard/support"],
    ["/\\evil.example", "/dashboard/support"],
  ])("after sign-in, redirect %s leads to %s", async (redirect, landing) => {
    await page.goto(url(`/login?redirect=${encodeURIComponent(redirect)}`));
    await requestCode();
    await page.getByLabel("Verification code").fill("123456");
    await page.getByRole("button", { name: "Verify Code" }).click();
    await page.waitForURL((current) => current.pathname !== "/login", { timeout: 15_000 });
    const current = new URL(page.url());
    expect(current.origin).toBe(suite.server.origin);
    expect(current.pathname + current.search).toBe(landing);
  });
});

describe("signed in with the realtime channel", () => {
  beforeEach(async () => {
    await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  });

  it("offers a chat request, answers it with a PATCH and opens the chat", async () => {
    await page.goto(url("/dashboard/support"));
    // The signed-in user's own connection, with the token fetched for it.
    const expected = `/ws/?uuid=${fakeBackend.me.uuid}&token=ws-token-1`;
    await until(() => realtime.connections.includes(expected), "the realtime connection");
    realtime.push({ type: "chat_available", chat_id: 42, client: { name: "Dana Lee" } });
    const toast = page.locator("[data-sonner-toast]").filter({ hasText: "New Chat Request" });
    await toast.getByText("Dana Lee has requested a new chat").waitFor();
    await toast.getByRole("button", { name: "Answer" }).click();
    await page.waitForURL((current) => current.pathname === "/dashboard/chat");
    const search = new URL(page.url()).searchParams;
    expect([search.get("chatId"), search.get("tab")]).toEqual(["42", "my"]);
    expect(fakeBackend.requests.some((request) => request.method === "PATCH" && request.path === "/chats/42/answer")).toBe(true);
  });

  it("updates the bell's count and the open panel from a pushed notification", async () => {
    notificationsBackend.notifications = [
      makeNotification(2, { title: "Older notice", created: new Date(Date.now() - 3_600_000).toISOString() }),
      makeNotification(1, { is_read: true }),
    ];
    await page.goto(url("/dashboard/support"));
    await page.getByTestId("splash").waitFor({ state: "detached" });
    const badge = page.getByTestId("unread-badge");
    expect(await badge.textContent()).toBe("1");
    await page.getByRole("button", { name: "Notifications" }).click();
    await page.getByRole("button", { name: "See all recent activity" }).click();
    const panel = page.getByTestId("notifications-panel");
    await panel.getByRole("button", { name: "All (2)" }).waitFor();
    await until(() => realtime.openClients > 0, "the realtime connection");

    const fresh = makeNotification(99, { title: "Disk space low", message: "Server 3 is at 95 %", type: "warning" });
    notificationsBackend.notifications.unshift(fresh);
    realtime.push({ type: "new_notification", notification: fresh });

    await panel.getByRole("button", { name: "All (3)" }).waitFor();
    expect(await panel.getByTestId("notification-row").first().textContent()).toContain("Disk space low");
    await page.getByTestId("unread-badge").filter({ hasText: "2" }).waitFor();
    await panel.getByText("3 notifications").waitFor();
  });

  it("pages the panel and marks all read although the visible page has no unread row", async () => {
    notificationsBackend.notifications = Array.from({ length: 26 }, (_, index) => makeNotification(100 - index, { is_read: index < 25 }));
    await page.goto(url("/dashboard/support"));
    await page.getByTestId("splash").waitFor({ state: "detached" });
    await page.getByRole("button", { name: "Notifications" }).click();
    await page.getByRole("button", { name: "See all recent activity" }).click();
    const panel = page.getByTestId("notifications-panel");
    await panel.getByText("Page 1 of 2").waitFor();
    await panel.getByText("1-25 of 26").waitFor();
    await panel.getByRole("button", { name: "Mark all as read" }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: "Mark All as Read" }).click();
    await page.getByText("Successfully marked 1 notifications as read").waitFor();
    await page.getByTestId("unread-badge").waitFor({ state: "detached" });
    expect(notificationsBackend.notifications.every((item) => item.is_read)).toBe(true);
    await panel.getByRole("button", { name: "Next page" }).click();
    await panel.getByText("26-26 of 26").waitFor();
  });
});
