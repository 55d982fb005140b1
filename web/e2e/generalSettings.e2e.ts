import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { generalSettingsBackend, makeTemplate } from "@/testing/fakeBackend/generalSettings";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeSentNotification, notificationsBackend } from "@/testing/fakeBackend/notifications";
import { useBrowserSuite } from "./browserSuite";
import { requestsAfterChange } from "./narrowList";
import { bodiesAt, openAsAdmin } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;
const PATH = "/dashboard/admin/settings/general";
const thisYear = new Date().getFullYear();

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
  await page.setViewportSize({ width: 1300, height: 1000 });
  page.setDefaultTimeout(10_000);
});

const tabInAddress = () => new URL(page.url()).searchParams.get("tab");

describe("general settings", () => {
  it("keeps the tab in the address and shows hours and holidays", async () => {
    generalSettingsBackend.workHours = [{ id: 1, day_of_week: 0, start_time: "08:00", end_time: "17:00" }];
    generalSettingsBackend.holidays = [
      { id: 1, name: "Old Year", date: `${thisYear - 1}-12-26` },
      { id: 2, name: "This Year", date: `${thisYear}-05-01` },
    ];
    await openAsAdmin(page, suite.url, `${PATH}?tab=holidays&keep=1`);
    const years = page.locator("details");
    await years.first().waitFor();
    expect(await years.locator("summary").allInnerTexts()).toEqual([String(thisYear), String(thisYear - 1)]);
    expect(await years.first().getAttribute("open")).not.toBeNull();
    expect(await years.nth(1).getAttribute("open")).toBeNull();

    await page.getByRole("tab", { name: "Business Hours" }).click();
    await page.waitForURL((address) => !address.searchParams.has("tab"));
    expect(new URL(page.url()).searchParams.get("keep")).toBe("1");
    expect(await page.getByLabel("Monday start").inputValue()).toBe("08:00");
    expect(await page.getByLabel("Tuesday start").inputValue()).toBe("");

    await page.getByRole("tab", { name: "Notifications" }).click();
    await page.waitForURL(/tab=notifications/);
    expect(tabInAddress()).toBe("notifications");
  });

  it("refuses a template name another template holds in other letter case", async () => {
    generalSettingsBackend.templates = [makeTemplate(1, "weekly-report")];
    await openAsAdmin(page, suite.url, `${PATH}?tab=notifications`);
    await page.getByRole("tab", { name: "Templates" }).click();
    await page.getByRole("cell", { name: "weekly-report" }).waitFor();
    await page.getByRole("button", { name: "Create Template" }).click();
    const dialog = page.getByRole("dialog", { name: "Create Notification Template" });
    await dialog.getByLabel("Template Name *").fill("Weekly-Report");
    await dialog.getByLabel("Notification Title *").fill("Weekly");
    await dialog.getByLabel("Message *").fill("Hello");
    await dialog.getByRole("button", { name: "Create Template" }).click();
    await dialog.getByText("A template with this name already exists").waitFor();
    expect(bodiesAt("/notifications/templates")).toEqual([]);

    await dialog.getByLabel("Template Name *").fill("Monthly Report");
    await dialog.getByRole("button", { name: "Create Template" }).click();
    await page.getByText("Template created successfully").waitFor();
    expect(bodiesAt("/notifications/templates")).toEqual([
      { name: "Monthly Report", title: "Weekly", message: "Hello", type: "info", priority: "normal" },
    ]);
    await page.getByRole("cell", { name: "Monthly Report" }).waitFor();
  });

  it.each([
    { tab: "History", path: "/notifications/global", search: "Search notifications..." },
    { tab: "Templates", path: "/notifications/templates", search: "Search templates..." },
  ])("on a narrow screen the $tab list asks once for a search, from the first page", async ({ tab, path, search }) => {
    notificationsBackend.sent = Array.from({ length: 25 }, (_, index) => makeSentNotification(index + 1));
    generalSettingsBackend.templates = Array.from({ length: 25 }, (_, index) => makeTemplate(index + 1, `report-ab-${index + 1}`));
    await page.setViewportSize({ width: 600, height: 1000 });
    await openAsAdmin(page, suite.url, `${PATH}?tab=notifications`);
    await page.getByRole("tab", { name: tab }).click();
    await page.getByText(/^Page 1 of \d+$/).waitFor();

    const typed = await requestsAfterChange(page, path, () => page.getByPlaceholder(search).pressSequentially("ab", { delay: 60 }));
    expect(typed).toEqual([expect.objectContaining({ page: "1", search: "ab" })]);
  });
});
