import type { Page } from "playwright-core";
import type { User } from "@/lib/session/types";
import { fakeBackend } from "@/testing/fakeBackend/state";

export const ZONE = "America/Chicago";
/** Wednesday 10 June 2026, 09:30 in Chicago. */
export const NOW = new Date("2026-06-10T09:30:00-05:00");

/** Pins the page's time zone and clock, signs `user` in and opens `path`. */
export async function openAs(page: Page, url: (path: string) => string, user: User, path: string, now: Date | null = NOW): Promise<void> {
  fakeBackend.me = user;
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setTimezoneOverride", { timezoneId: ZONE });
  if (now) await page.clock.setFixedTime(now);
  await page.evaluate((value) => localStorage.setItem("user", value), JSON.stringify(user));
  await page.goto(url(path));
}

export const bodyOf = (path: string) => fakeBackend.bodies.filter((entry) => entry.path === path).at(-1)?.body;

export async function pickDay(page: Page, picker: string, isoDay: string): Promise<void> {
  await page.getByRole("button", { name: picker, exact: true }).click();
  await page.locator(`[data-day="${isoDay}"] button`).click();
  await page.keyboard.press("Escape");
}
