import type { Page } from "playwright-core";
import { beforeAll, describe, expect, it } from "vitest";
import { auditBackend, makeAuditEvent } from "@/testing/fakeBackend/audit";
import { chatQueuesBackend } from "@/testing/fakeBackend/chatQueues";
import { generalSettingsBackend } from "@/testing/fakeBackend/generalSettings";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeTicket, ticketsBackend } from "@/testing/fakeBackend/tickets";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { artifact } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;

/**
 * What ends past the screen's right edge without a box of its own that scrolls sideways to reach it; a table
 * that scrolls inside its own box is fine, a field pushed off the screen is not.
 */
function pastTheEdge(): Promise<string[]> {
  return page.evaluate(() => {
    const edge = window.innerWidth + 0.5;
    const scrollsSideways = (element: Element) =>
      ["auto", "scroll"].includes(getComputedStyle(element).overflowX) && element.scrollWidth > element.clientWidth;
    const found: string[] = [];
    for (const element of document.querySelectorAll("body *")) {
      const box = element.getBoundingClientRect();
      if (box.width === 0 || box.right <= edge) continue;
      let reached = false;
      for (let parent = element.parentElement; parent && !reached; parent = parent.parentElement) reached = scrollsSideways(parent);
      if (!reached)
        found.push(`${element.tagName.toLowerCase()} "${(element.textContent ?? "").trim().slice(0, 30)}" ends at ${box.right}`);
    }
    return found;
  });
}

/** The page's heading: the last crumb, whole on its line. */
async function heading() {
  return page.getByRole("heading", { level: 1 }).evaluate((element) => ({
    text: element.textContent,
    whole: element.scrollWidth <= element.clientWidth,
    onScreen: element.getBoundingClientRect().right <= window.innerWidth,
  }));
}

beforeAll(async () => {
  resetFakeBackend();
  fakeBackend.me = makeUser("ADMIN", ALL_ADMIN_PERMISSIONS);
  chatQueuesBackend.myStatus = [{ queue_id: 1, queue_name: "Support", is_signed_in: true }];
  ticketsBackend.tickets = Array.from({ length: 6 }, (_, index) => makeTicket(index + 1));
  auditBackend.events = Array.from({ length: 6 }, (_, index) =>
    makeAuditEvent(index + 1, { actor_email: "a.very.long.address@northwind-traders.test" }),
  );
  generalSettingsBackend.workHours = Array.from({ length: 7 }, (_, day) => ({
    id: day + 1,
    day_of_week: day,
    start_time: "08:30",
    end_time: "17:00",
  }));
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
  await page.setViewportSize({ width: 390, height: 844 });
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
});

describe("at 390 pixels", () => {
  it.each([
    { path: "/dashboard/inbox/my-tickets", title: "My Tickets", ready: "Printer jam on floor 6", shot: "phone-inbox-390.png" },
    { path: "/dashboard/inbox/company-tickets", title: "Company Tickets", ready: "Printer jam on floor 6", shot: null },
    { path: "/dashboard/admin/audit", title: "Audit", ready: "Audit Log", shot: "phone-audit-log-390.png" },
    { path: "/dashboard/admin/settings/general", title: "General", ready: "Wednesday", shot: "phone-business-hours-390.png" },
  ])("shows $title with its name whole and nothing pushed off the screen", async ({ path, title, ready, shot }) => {
    await page.goto(suite.url(path));
    await page.getByTestId("dashboard-layout").waitFor();
    await page.getByTestId("splash").waitFor({ state: "detached" });
    await page.getByText(ready).first().waitFor();

    expect(await heading()).toEqual({ text: title, whole: true, onScreen: true });
    expect(await pastTheEdge()).toEqual([]);
    if (shot) await page.screenshot({ path: artifact(shot) });
  });

  it("scrolls the audit log sideways inside its own box, its column heads apart", async () => {
    await page.goto(suite.url("/dashboard/admin/audit"));
    await page.getByRole("cell", { name: "a.very.long.address@northwind-traders.test" }).first().waitFor();
    const table = page.getByRole("table");
    const box = await table.evaluate((element) => {
      const scroller = element.parentElement!;
      return {
        scrolls: scroller.scrollWidth > scroller.clientWidth,
        pageScrolls: document.documentElement.scrollWidth > window.innerWidth,
      };
    });
    expect(box).toEqual({ scrolls: true, pageScrolls: false });

    const heads = await page.getByRole("columnheader").evaluateAll((cells) =>
      cells.map((cell) => {
        const box = cell.getBoundingClientRect();
        const content = [...cell.children].map((child) => child.getBoundingClientRect().right);
        return { text: cell.textContent, within: content.every((right) => right <= box.right + 0.5) };
      }),
    );
    expect(heads.filter((head) => !head.within)).toEqual([]);
  });
});
