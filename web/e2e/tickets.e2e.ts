import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeTicket, ticketsBackend } from "@/testing/fakeBackend/tickets";
import { useBrowserSuite } from "./browserSuite";

const INBOX = "/dashboard/inbox/my-tickets";

const suite = useBrowserSuite();
const { url } = suite;
let page: Page;

const search = () => Object.fromEntries(new URL(page.url()).searchParams);
const listRequests = () => fakeBackend.requests.filter((request) => request.path === "/tickets/my-tickets");

async function openInbox(query = "") {
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(url(INBOX + query));
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

beforeEach(async () => {
  resetFakeBackend();
  ticketsBackend.tickets = Array.from({ length: 41 }, (_, index) =>
    makeTicket(index + 1, { closed_flag: index >= 35, status: index >= 35 ? "Closed" : "New" }),
  );
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
  await page.setViewportSize({ width: 1440, height: 900 });
});

afterEach(async () => {
  await page?.close();
});

describe("ticket inbox", () => {
  it("shows tabs with counts and pages through the list", async () => {
    await openInbox();
    await page.getByRole("tab", { name: "All (41)" }).waitFor();
    await page.getByRole("tab", { name: "Open (35)" }).waitFor();
    await page.getByText("Page 1 of 3").waitFor();
    await page.getByRole("button", { name: "Next" }).click();
    await page.getByText("Page 2 of 3").waitFor();
    expect(search().page).toBe("2");
    await page.getByRole("tab", { name: /^Closed/ }).click();
    await page.getByText("Page 1 of 1").waitFor();
    expect(search()).toMatchObject({ closed_flag: "true", page: "1" });
    expect(await page.getByTestId("ticket-row").count()).toBe(6);
  });

  it("keeps the search in the address across a reload", async () => {
    await openInbox();
    await page.getByPlaceholder("Search tickets...").fill("floor 12");
    await page.waitForURL((current) => current.searchParams.get("search") === "floor 12");
    await page.reload();
    expect(await page.getByPlaceholder("Search tickets...").inputValue()).toBe("floor 12");
    await page.getByTestId("ticket-row").first().waitFor();
    expect(await page.getByTestId("ticket-row").count()).toBe(1);
    expect(listRequests().at(-1)?.path).toBe("/tickets/my-tickets");
  });

  it("moves back and forward between selected tickets and marks an unread one read", async () => {
    await openInbox();
    const rows = page.getByTestId("ticket-row");
    await rows.nth(0).click();
    await page.waitForURL((current) => current.searchParams.get("ticketId") === "1");
    await rows.nth(1).click();
    await page.waitForURL((current) => current.searchParams.get("ticketId") === "2");
    await page.goBack();
    await page.waitForURL((current) => current.searchParams.get("ticketId") === "1");
    await page.goForward();
    await page.waitForURL((current) => current.searchParams.get("ticketId") === "2");
    expect(fakeBackend.requests.filter((request) => request.method === "POST" && /\/tickets\/[12]\/read$/.test(request.path))).toHaveLength(
      2,
    );
  });

  it("switches list ⇄ table carrying only its keys", async () => {
    await openInbox(
      "?ticketId=3&search=jam&summary=floor&priority=Standard&entered_date_from=2026-01-01&entered_date_to=2026-01-31&sort_order=asc",
    );
    await page.getByRole("button", { name: "Switch to table view" }).click();
    await page.getByRole("button", { name: "Back to list view" }).waitFor();
    expect(search()).toEqual({ page: "1", summary: "floor", priority: "Standard", sort_order: "asc", view: "table" });
    await page.getByTestId("ticket-table-row").first().click();
    await page.waitForURL((current) => current.searchParams.has("ticketId"));
    expect(search().view).toBeUndefined();
    await page.goBack();
    await page.getByRole("button", { name: "Back to list view" }).click();
    await page.getByPlaceholder("Search tickets...").waitFor();
    expect(search()).toEqual({ page: "1", summary: "floor", priority: "Standard", sort_order: "asc", view: "list" });
  });

  it("removes both keys of a date range from the active filters", async () => {
    await openInbox("?summary=floor&entered_date_from=2026-01-01&entered_date_to=2026-01-31");
    expect(await page.getByTestId("active-filter-count").textContent()).toBe("2");
    await page.getByRole("button", { name: "Active filters" }).click();
    await page.getByRole("menuitem", { name: /Created: 2026-01-01 to 2026-01-31/ }).click();
    await page.waitForURL((current) => !current.searchParams.has("entered_date_from"));
    expect(search()).toEqual({ summary: "floor", page: "1" });
  });

  it("falls back from the table to the list when narrowed below 768 available px", async () => {
    await openInbox("?view=table");
    await page.getByRole("button", { name: "Back to list view" }).waitFor();
    await page.setViewportSize({ width: 1000, height: 900 });
    await page.getByPlaceholder("Search tickets...").waitFor();
    expect(search().view).toBe("list");
    expect(await page.getByRole("button", { name: "Switch to table view" }).count()).toBe(0);
  });
});
