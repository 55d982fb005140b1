import type { Page } from "playwright-core";
import type { User } from "@/lib/session/types";
import { fakeBackend } from "@/testing/fakeBackend/state";

/** Signs the page in as `user` (a browser session) and opens `path`, waiting for the splash to go. */
export async function openSignedIn(page: Page, url: (path: string) => string, user: User, path: string): Promise<void> {
  fakeBackend.me = user;
  await page.goto(url("/unauthorized"));
  await page.evaluate((value) => localStorage.setItem("user", value), JSON.stringify(user));
  await page.goto(url(path));
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

export async function until(condition: () => boolean, what: string, ms = 10_000): Promise<void> {
  const end = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > end) throw new Error(`Timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

/** JSON bodies the fake back end noted for `path`. */
export const bodiesAt = (path: string) => fakeBackend.bodies.filter((entry) => entry.path === path).map((entry) => entry.body);

export const requestsTo = (method: string, path: string) =>
  fakeBackend.requests.filter((entry) => entry.method === method && entry.path === path);
