import type { Page } from "playwright-core";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { until } from "./until";

/** The queries of the GET requests to `path`, as objects, in order. */
export const listQueries = (path: string) =>
  fakeBackend.requests
    .filter((request) => request.method === "GET" && request.path === path)
    .map((request) => Object.fromEntries(new URLSearchParams(request.query)));

/**
 * Moves a narrow list to its second page, runs `change` (a search or a filter) and answers the
 * requests to `path` it caused, once the list is back on page 1 and nothing more is asked.
 */
export async function requestsAfterChange(page: Page, path: string, change: () => Promise<void>) {
  await page.getByRole("button", { name: "Next Page" }).click();
  await page.getByText(/^Page 2 of \d+$/).waitFor();
  const before = listQueries(path).length;
  await change();
  await until(() => listQueries(path).length > before, `a request to ${path}`);
  await page.getByText(/^Page 1 of \d+$/).waitFor();
  await page.waitForTimeout(600);
  return listQueries(path).slice(before);
}
