import { mkdtempSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { supportBackend } from "@/testing/fakeBackend/support";
import { makeNote, makeTicket, ticketsBackend } from "@/testing/fakeBackend/tickets";
import { useBrowserSuite } from "./browserSuite";
import { openOfficeWithChat } from "./officeHours";

const INBOX = "/dashboard/inbox/my-tickets";
const ARTIFACTS = join(import.meta.dirname, "..", "..", "artifacts");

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

  it("applies typed table filters 500 ms after the last key, in one request", async () => {
    await openInbox("?view=table&page=2");
    await page.getByTestId("ticket-table-row").first().waitFor();
    const before = listRequests().length;
    const filter = page.getByLabel("ID", { exact: true });
    await filter.pressSequentially("12", { delay: 50 });
    await filter.pressSequentially("3", { delay: 50 });
    await page.waitForURL((current) => current.searchParams.get("id") === "123");
    await page.waitForTimeout(700);
    const sent = listRequests().slice(before);
    expect(sent).toHaveLength(1);
    expect(search()).toMatchObject({ id: "123", page: "1", view: "table" });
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

async function pinTimeZone(timezoneId: string) {
  const cdp = await suite.context.newCDPSession(page);
  await cdp.send("Emulation.setTimezoneOverride", { timezoneId });
}

const timelineTexts = () => page.getByTestId("timeline-item").allInnerTexts();

describe("ticket conversation", () => {
  beforeEach(() => {
    ticketsBackend.tickets = [makeTicket(7, { summary: "VPN drops every hour" })];
  });

  it("groups notes under a separator per local day", async () => {
    await pinTimeZone("America/New_York");
    ticketsBackend.notes["7"] = [
      makeNote(3, "2026-03-02T05:30:00Z", { text: "After midnight in New York" }),
      makeNote(2, "2026-03-02T04:30:00Z", { text: "Late evening in New York" }),
      makeNote(1, "2026-03-01T15:00:00Z", { text: "Afternoon" }),
    ];
    await openInbox("?ticketId=7");
    const separators = page.getByRole("separator").filter({ hasText: /2026/ });
    await separators.first().waitFor();
    expect(await separators.allInnerTexts()).toEqual(["Sunday, March 1, 2026", "Monday, March 2, 2026"]);
    const days = page.getByTestId("timeline").locator("section");
    expect(await days.nth(0).getByTestId("timeline-item").count()).toBe(2);
  });

  it("puts each older page in front with Load More until none is left", async () => {
    ticketsBackend.notesPageSize = 3;
    ticketsBackend.notes["7"] = Array.from({ length: 7 }, (_, index) =>
      makeNote(7 - index, new Date(Date.UTC(2026, 2, 10, 12, 7 - index)).toISOString(), { text: `Step ${7 - index}` }),
    );
    await openInbox("?ticketId=7");
    await page.getByText("Step 7").waitFor();
    const steps = async () => (await timelineTexts()).map((text) => /Step (\d)/.exec(text)?.[1]).join("");
    expect(await steps()).toBe("567");
    await page.getByRole("button", { name: "Load More" }).click();
    await page.getByText("Step 2").waitFor();
    expect(await steps()).toBe("234567");
    await page.getByRole("button", { name: "Load More" }).click();
    await page.getByText("Step 1").waitFor();
    expect(await steps()).toBe("1234567");
    expect(await page.getByRole("button", { name: "Load More" }).count()).toBe(0);
  });

  it("keeps a typed reply per ticket across switching tickets, the menu and Back, until it is sent", async () => {
    ticketsBackend.tickets = [makeTicket(7, { summary: "VPN drops every hour" }), makeTicket(8, { summary: "Printer jams" })];
    await openInbox("?ticketId=7");
    const box = page.getByPlaceholder("Write a message...");
    await box.fill("Rebooted the router, still dropping");
    await page.getByTestId("ticket-row").filter({ hasText: "Printer jams" }).click();
    await page.waitForURL((current) => current.searchParams.get("ticketId") === "8");
    await page.getByText("Printer jams", { exact: true }).last().waitFor();
    expect(await box.inputValue()).toBe("");
    await box.fill("Which floor?");

    await page.goBack();
    await page.waitForURL((current) => current.searchParams.get("ticketId") === "7");
    await page.waitForFunction(() => document.querySelector("textarea")?.value === "Rebooted the router, still dropping");

    await page.getByTestId("sidebar").getByRole("link", { name: "Company Tickets" }).click();
    await page.waitForURL((current) => current.pathname === "/dashboard/inbox/company-tickets");
    await page.goBack();
    await page.waitForURL((current) => current.searchParams.get("ticketId") === "7");
    await page.waitForFunction(() => document.querySelector("textarea")?.value === "Rebooted the router, still dropping");

    await box.press("Enter");
    await page.getByTestId("timeline-item").filter({ hasText: "Rebooted the router, still dropping" }).waitFor();
    expect(await box.inputValue()).toBe("");
    await page.getByTestId("ticket-row").filter({ hasText: "Printer jams" }).click();
    await page.waitForFunction(() => document.querySelector("textarea")?.value === "Which floor?");
    await page.goBack();
    await page.waitForURL((current) => current.searchParams.get("ticketId") === "7");
    await page.getByTestId("timeline-item").filter({ hasText: "Rebooted the router, still dropping" }).waitFor();
    expect(await box.inputValue()).toBe("");
  });

  it("puts a failed note's text back", async () => {
    ticketsBackend.noteStatus = 500;
    await openInbox("?ticketId=7");
    const box = page.getByPlaceholder("Write a message...");
    await box.fill("Still broken after the reboot");
    await box.press("Enter");
    await page.getByText("Failed to create note. Please try again.").waitFor();
    expect(await box.inputValue()).toBe("Still broken after the reboot");
    expect(fakeBackend.bodies.find((entry) => entry.path === "/tickets/7/notes")?.body).toEqual({
      text: "Still broken after the reboot",
      detail_description_flag: true,
      internal_flag: false,
    });
  });

  it("shows upload progress, adds the document and refuses a file over 50 MB", async () => {
    ticketsBackend.uploadDelay = 1500;
    await openInbox("?ticketId=7");
    const folder = mkdtempSync(join(tmpdir(), "tickets-e2e-"));
    const small = join(folder, "screenshot.png");
    writeFileSync(small, Buffer.alloc(2048, 1));
    const huge = join(folder, "disk-image.zip");
    writeFileSync(huge, "");
    truncateSync(huge, 52_428_801);

    await page.getByTestId("composer-files").setInputFiles(huge);
    await page.getByText("File disk-image.zip exceeds 50MB limit").waitFor();
    await page.getByTestId("composer-files").setInputFiles(small);
    await page.getByText("screenshot.png").waitFor();
    await page.getByPlaceholder("Write a message...").press("Enter");
    await page.getByText(/Uploading files\.\.\. \d+%/).waitFor();
    await page.getByTestId("document-item").filter({ hasText: "screenshot.png" }).waitFor();
    expect(await page.getByTestId("document-item").innerText()).toContain("2 KB");
  });

  it("replaces the composer with the closed banner after a status change to closed", async () => {
    await openInbox("?ticketId=7");
    await page.getByRole("button", { name: "Change Status" }).click();
    await page.getByRole("menuitem", { name: "Closed" }).click();
    await page.getByText("Ticket status updated").waitFor();
    await page.getByText("Ticket Closed").waitFor();
    expect(await page.getByPlaceholder("Write a message...").count()).toBe(0);
    expect(fakeBackend.bodies.find((entry) => entry.path === "/tickets/7/status")?.body).toEqual({ status_id: "Closed" });
  });

  it("closes the open chats and lands on the new chat", async () => {
    await openOfficeWithChat(page);
    supportBackend.chatReplies = [
      { success: false, open_chats: [{ id: 5 }, { id: 6, is_closed: true }] },
      { success: true, chat: { id: 88 } },
    ];
    await openInbox("?ticketId=7");
    await page.getByRole("button", { name: "More contact options" }).click();
    await page.getByRole("menuitem", { name: "Live Chat" }).click();
    await page.getByText("You have 2 open chats. Close them to start a new chat about this ticket.").waitFor();
    await page.getByRole("button", { name: "Close Chats & Start New" }).click();
    await page.waitForURL((current) => current.pathname === "/dashboard/chat");
    expect(new URL(page.url()).searchParams.get("chatId")).toBe("88");
    expect(supportBackend.closedChats).toEqual([5]);
  });

  it("shows the not-found view for an unknown ticket", async () => {
    await openInbox("?ticketId=999");
    await page.getByText("Ticket Not Found").waitFor();
    await page.getByText("We couldn't find ticket #999.").waitFor();
  });

  it("requests a callback for the ticket with the user's first company and the tracker shows it", async () => {
    await openOfficeWithChat(page);
    await openInbox("?ticketId=7");
    await page.getByRole("button", { name: "Get Help" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByText("Ticket #7: VPN drops every hour").waitFor();
    await dialog.getByRole("button", { name: "Use ticket contact's number: (555) 123-4567" }).click();
    await dialog.getByRole("button", { name: "Request Callback" }).click();
    await page.getByText("Callback requested successfully").waitFor();
    expect(fakeBackend.bodies.find((entry) => entry.path === "/tickets/7/callback")?.body).toEqual({
      phone_number: "5551234567",
      ticket_id: 7,
      ticket_summary: "VPN drops every hour",
      user_id: fakeBackend.me.uuid,
      company_id: 1,
    });
    await page.getByTestId("active-call-me").filter({ hasText: "1 active call me" }).waitFor();
  });

  it("draws the inbox with a conversation open", async () => {
    ticketsBackend.tickets = Array.from({ length: 8 }, (_, index) =>
      makeTicket(index + 1, { read_status: index % 3 ? [] : [{ user: 1, read_at: "x" }] }),
    );
    ticketsBackend.tickets[0]!.summary = "VPN drops every hour";
    const at = (minutesAgo: number) => new Date(Date.now() - minutesAgo * 60_000).toISOString();
    ticketsBackend.notes["1"] = [
      makeNote(4, at(5), { type: "document", file_name: "vpn-log.txt", size: 18_432, document_type: "Attachment", guid: "g1" }),
      makeNote(3, at(12), {
        text: "Thanks, attaching the client log from this morning.",
        created_by: fakeBackend.me.email,
        created_by_name: "Avery Stone",
      }),
      makeNote(2, at(30), {
        text: "**From:** Dana Lee <dana@example.test> **Sent:** Monday **To:** support@example.test **Subject:** VPN\n\nThe VPN drops every hour, see https://status.example.test/vpn.",
        created_by_name: "Dana Lee",
      }),
      makeNote(1, new Date(Date.now() - 86_400_000 * 2).toISOString(), { text: "Ticket opened from the portal." }),
    ];
    await openInbox("?ticketId=1");
    await page.getByTestId("document-item").waitFor();
    await page.waitForFunction(() => !document.querySelector("[data-testid=splash]"));
    await page.waitForTimeout(500);
    await page.screenshot({ path: join(ARTIFACTS, "tickets-inbox.png") });
  });
});
