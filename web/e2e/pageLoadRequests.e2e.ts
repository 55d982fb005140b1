import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { chatBackend, makeChat } from "@/testing/fakeBackend/chat";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { attachFakeRealtime } from "./fakeRealtime";
import { until } from "./until";

const suite = useBrowserSuite();
let realtime: ReturnType<typeof attachFakeRealtime> | undefined;
let page: Page | undefined;

beforeEach(() => {
  resetFakeBackend();
  realtime ??= attachFakeRealtime(suite.server.server);
  realtime.dropAll();
});

afterEach(async () => {
  await page?.close();
});

const SHARED_ENDPOINTS = ["/ai-access-check", "/websocket-token", "/chat-queue/my-status"];

describe("one page load", () => {
  // The header, the sidebar and the chat console each need these; the page asks once.
  it.each(["/dashboard/chat", "/dashboard/hud"])("of %s asks each shared endpoint once", async (path) => {
    chatBackend.chats = [makeChat(1)];
    fakeBackend.me = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, "support_chat_view"]);
    page = await suite.freshPage();
    await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
    fakeBackend.requests.length = 0;
    await page.goto(suite.url(path));
    await page.getByTestId("splash").waitFor({ state: "detached" });
    await until(() => realtime!.openClients > 0, "the realtime connection");
    await until(
      () => SHARED_ENDPOINTS.every((endpoint) => fakeBackend.requests.some((request) => request.path === endpoint)),
      "the shared calls",
    );
    // Late duplicates come from effects that run again once the session settles.
    await page.waitForTimeout(1500);
    const counts = Object.fromEntries(
      SHARED_ENDPOINTS.map((endpoint) => [endpoint, fakeBackend.requests.filter((request) => request.path === endpoint).length]),
    );
    expect(counts).toEqual(Object.fromEntries(SHARED_ENDPOINTS.map((endpoint) => [endpoint, 1])));
  });
});
