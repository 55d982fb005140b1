import type { Page } from "playwright-core";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import type { BrowserSuite } from "./browserSuite";
export { until } from "./until";

export const VOICE_PERMISSIONS = [...ALL_ADMIN_PERMISSIONS, "voice_play_call_recordings"];

/** Signs in as `role` with `permissions` and opens `path` once the frame has settled. */
export async function openVoicePage(suite: BrowserSuite, page: Page, path: string, permissions = VOICE_PERMISSIONS, role = "ADMIN") {
  fakeBackend.me = makeUser(role, permissions);
  await page.goto(suite.url("/unauthorized"));
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(suite.url(path));
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

/** Requests the fake back end saw, as "METHOD /path?query". */
export const requestsTo = (prefix: string) =>
  fakeBackend.requests.filter((request) => request.path.startsWith(prefix)).map((request) => `${request.method} ${request.path}`);

export const bodiesOf = (path: string) => fakeBackend.bodies.filter((entry) => entry.path === path).map((entry) => entry.body);
