import type { Locator, Page } from "playwright-core";
import { expect } from "vitest";

const QUESTION = "You have unsaved changes. If you leave this page, your changes will be lost.";

/** Whether a reload or closing the window would ask first (the page cancels "beforeunload"). */
export const asksBeforeUnload = (page: Page): Promise<boolean> =>
  page.evaluate(() => {
    const event = new Event("beforeunload", { cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });

/** Leaves the page by `leave` (a menu entry, Back), which must ask first, and answers the question. */
export async function leaveAnswering(page: Page, answer: "Cancel" | "Leave Page", leave: () => Promise<unknown>): Promise<void> {
  const question = page.getByRole("alertdialog").filter({ hasText: QUESTION });
  await leave();
  await question.getByRole("button", { name: answer }).click();
  await question.waitFor({ state: "detached" });
}

/** Leaving by `leave` asks, and "Cancel" keeps the page with `field` still holding `value`. */
export async function cancelLeaving(page: Page, leave: () => Promise<unknown>, field: Locator, value: string): Promise<void> {
  const path = new URL(page.url()).pathname;
  await leaveAnswering(page, "Cancel", leave);
  expect(new URL(page.url()).pathname).toBe(path);
  expect(await field.inputValue()).toBe(value);
}

/** A link of the sidebar's menu. */
export const menuEntry = (page: Page, name: string) => page.getByTestId("sidebar").getByRole("link", { name, exact: true });
