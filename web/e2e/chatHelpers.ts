import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { useBrowserSuite } from "./browserSuite";
import { attachFakeRealtime } from "./fakeRealtime";
export { until } from "./until";

export type FakeRealtime = ReturnType<typeof attachFakeRealtime>;

/** Frames of one type the page sent over the fake channel. */
export const sent = (realtime: FakeRealtime, type: string) =>
  realtime.received.filter((frame): frame is Record<string, unknown> => (frame as { type?: string }).type === type);

export const toastWith = (page: Page, text: string) => page.locator("[data-sonner-toast]").filter({ hasText: text });

const ALL_DAY = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"].map((day) => ({
  day,
  start: "00:00",
  end: "23:59",
}));

/** Opens the office and brings an agent online, so customers may start chats; again until the start-up settings load is past. */
export async function openChatService(page: Page, realtime: FakeRealtime): Promise<void> {
  await page.getByTestId("splash").waitFor({ state: "detached" });
  for (let attempt = 0; attempt < 20; attempt += 1) {
    realtime.push({ type: "office_hours_updated", payload: { timezone: "UTC", daily_hours: ALL_DAY } });
    realtime.push({ type: "overall_agent_availability_update", isAnyAgentOnline: true });
    await page.waitForTimeout(250);
    if ((await page.getByRole("button", { name: "No agents available" }).count()) === 0) return;
  }
  throw new Error("the chat service stayed unavailable");
}

export const ARTIFACTS = join(import.meta.dirname, "..", "..", "artifacts");

/**
 * The browser suite with the fake channel, and a fresh page for each test after the fake back end was
 * reset and `prepare` ran (it sets the signed-in user and the data the page loads).
 */
export function useChatPages(prepare: () => void = () => undefined) {
  const suite = useBrowserSuite();
  let realtime: FakeRealtime | undefined;
  let page: Page | undefined;
  // Registered after the suite's own hooks: attached once the server runs, closed before it stops.
  beforeAll(() => {
    realtime = attachFakeRealtime(suite.server.server);
    mkdirSync(ARTIFACTS, { recursive: true });
  });
  afterAll(async () => {
    await realtime?.close();
  });
  beforeEach(async () => {
    resetFakeBackend();
    realtime!.setDown(false);
    realtime!.dropAll();
    realtime!.connections.length = 0;
    realtime!.received.length = 0;
    prepare();
    page = await suite.freshPage();
    page.setDefaultTimeout(10_000);
  });
  // Earlier pages would reconnect to the fake channel and get in the way.
  afterEach(async () => {
    await page?.close();
  });
  return {
    url: suite.url,
    get realtime() {
      return realtime!;
    },
    get page() {
      return page!;
    },
  };
}
