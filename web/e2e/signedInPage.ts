import type { Page } from "playwright-core";
import type { User } from "@/lib/session/types";
import { fakeBackend } from "@/testing/fakeBackend/state";
export { until } from "./until";

/** Signs the page in as `user` (a browser session) and opens `path`, waiting for the splash to go. */
export async function openSignedIn(page: Page, url: (path: string) => string, user: User, path: string): Promise<void> {
  fakeBackend.me = user;
  await page.goto(url("/unauthorized"));
  await page.evaluate((value) => localStorage.setItem("user", value), JSON.stringify(user));
  await page.goto(url(path));
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

/** JSON bodies the fake back end noted for `path`. */
export const bodiesAt = (path: string) => fakeBackend.bodies.filter((entry) => entry.path === path).map((entry) => entry.body);

export const requestsTo = (method: string, path: string) =>
  fakeBackend.requests.filter((entry) => entry.method === method && entry.path === path);
