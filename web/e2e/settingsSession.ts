import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";

const ARTIFACTS = join(import.meta.dirname, "..", "..", "artifacts");

/** Where a screenshot named `name` goes (the repository's artifacts folder). */
export function artifact(name: string): string {
  mkdirSync(ARTIFACTS, { recursive: true });
  return join(ARTIFACTS, name);
}

/** Signs in as an administrator holding `extra` permissions too, opens `path` and waits for the splash to go. */
export async function openAsAdmin(page: Page, url: (path: string) => string, path: string, extra: string[] = []): Promise<void> {
  const user = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, ...extra]);
  fakeBackend.me = user;
  await page.goto(url("/unauthorized"));
  await page.evaluate((value) => localStorage.setItem("user", value), JSON.stringify(user));
  await page.goto(url(path));
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

/** The toasts on screen, after letting late ones arrive. */
export async function toastTexts(page: Page, settleMs = 400): Promise<string[]> {
  await page.waitForTimeout(settleMs);
  return page.locator("[data-sonner-toast]").allInnerTexts();
}

export const bodiesAt = (path: string) => fakeBackend.bodies.filter((entry) => entry.path === path).map((entry) => entry.body);

/** A stand-in desktop host bridge holding a valid access token, so the app runs in host (token) mode. */
export async function installHostWithToken(page: Page, accessToken: string): Promise<void> {
  await page.addInitScript((token: string) => {
    window.__QUORVELANT__ = {
      windowLabel: "main",
      platform: "linux",
      invoke: async (cmd: string, args: Record<string, unknown> = {}) => {
        if (cmd === "get_token") return args.key === "access_token" ? token : null;
        if (cmd === "get_app_version") return "0.3.17";
        if (cmd === "plugin:window|is_focused") return true;
        return null;
      },
      listen: () => () => undefined,
    } as never;
  }, accessToken);
}
