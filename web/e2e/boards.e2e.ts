import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { boardsBackend, makeBoard, makeCompanyRow } from "@/testing/fakeBackend/boards";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { useBrowserSuite } from "./browserSuite";
import { bodiesAt, openAsAdmin, toastTexts } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;
const BULK = "/connectwise/company-board-preferences/bulk-update";

beforeEach(async () => {
  resetFakeBackend();
  boardsBackend.boards = [makeBoard(1, "Service"), makeBoard(2, "Projects")];
  boardsBackend.companies = Array.from({ length: 45 }, (_, index) => makeCompanyRow(index + 1));
  page = await suite.freshPage();
  await page.setViewportSize({ width: 1300, height: 1000 });
  page.setDefaultTimeout(10_000);
});

const open = () => openAsAdmin(page, suite.url, "/dashboard/admin/settings/boards");
// The other tab stays mounted, hidden, with texts of its own.
const shownTab = () => page.getByRole("tabpanel");
const running = (message: string, elapsed_seconds = 65) => ({ is_running: true, message, elapsed_seconds });

async function confirmAddAll() {
  await page.getByRole("checkbox", { name: "Select Service" }).click();
  await page.getByText("Actions will apply to 1 board across all companies").waitFor();
  await page.getByRole("button", { name: /^Add/ }).click();
  const dialog = page.getByRole("dialog", { name: "Confirm Add Boards" });
  await dialog.getByText("⚠️ No companies are excluded - this will affect ALL companies").waitFor();
  expect(await dialog.getByRole("button", { name: "Confirm Add" }).isDisabled()).toBe(true);
  await dialog.getByRole("checkbox").click();
  await dialog.getByRole("button", { name: "Confirm Add" }).click();
  await dialog.waitFor({ state: "detached" });
}

describe("bulk board job", () => {
  it("shows a job already running and tells when it completes", async () => {
    boardsBackend.bulkStatuses = [running("Updating 12 companies"), running("Updating 12 companies", 68), { is_running: false }];
    await open();
    const banner = page.getByRole("status").filter({ hasText: "Bulk Update in Progress" });
    await banner.getByText("Updating 12 companies (Running for 1m 5s)").waitFor();
    await page.getByText("Bulk update completed").waitFor({ timeout: 12_000 });
    await banner.waitFor({ state: "detached" });
  });

  it("sends the add for all companies once acknowledged, and completes only after the server ran it", async () => {
    boardsBackend.afterStart = [running("Adding boards"), { is_running: false }];
    await open();
    await confirmAddAll();
    expect(bodiesAt(BULK)).toEqual([{ action: "add", visible_boards: [1], companies_to_exclude: [] }]);
    await page.getByText("Successfully queued add operation for 1 board").waitFor();
    await page.getByText("Bulk Update in Progress").waitFor();
    await page.getByText("Bulk update completed").waitFor({ timeout: 12_000 });
  });

  it("never reports completion of a job the server was not seen running", async () => {
    await open();
    await confirmAddAll();
    await page.getByText("Successfully queued add operation for 1 board").waitFor();
    expect(await toastTexts(page, 1500)).not.toContain("Bulk update completed");
    expect(await page.getByText("Bulk Update in Progress").count()).toBe(0);
  });

  it("excludes chosen companies and shows the permission refusal", async () => {
    boardsBackend.bulkFailure = { status: 403, body: {} };
    await open();
    // A browser session reads a 403 without a CSRF cookie as a lost session.
    await page.evaluate(() => (document.cookie = "csrftoken=fake-token; path=/"));
    await page.getByRole("checkbox", { name: "Select Projects" }).click();
    await page.getByRole("checkbox", { name: "Exclude Company 02" }).click();
    await page.getByText("Actions will apply to 1 board and exclude 1 company").waitFor();
    await page
      .getByRole("button", { name: /^Remove/ })
      .first()
      .click();
    const dialog = page.getByRole("dialog", { name: "Confirm Remove Boards" });
    await dialog.getByText("The following boards will be removed from visible to all companies except the 1 excluded:").waitFor();
    await dialog.getByRole("button", { name: "Confirm Remove" }).click();
    expect(await toastTexts(page)).toEqual(["You do not have permission to perform this action"]);
    expect(bodiesAt(BULK)[0]).toEqual({ action: "remove", visible_boards: [2], companies_to_exclude: [2] });
  });
});

describe("default boards", () => {
  it("selects every matching company, sends the filters, and a new search clears the choice", async () => {
    await open();
    await page.getByRole("tab", { name: "Default Boards" }).click();
    await page.getByRole("checkbox", { name: "Select page" }).click();
    await page.getByText("All 20 companies on this page are selected.").waitFor();
    await page.getByRole("button", { name: "Select all 45 companies matching current filters?" }).click();
    await page.getByText("All 45 companies selected").waitFor();

    await page.getByRole("button", { name: "Update Board" }).click();
    const dialog = page.getByRole("dialog", { name: "Select Default Board" });
    await dialog.getByText("Choose a default board for all 45 selected companies").waitFor();
    await dialog.getByRole("combobox").click();
    await page.getByRole("option", { name: "Projects" }).click();
    await dialog.getByRole("button", { name: "Update" }).click();
    await page.getByText("Successfully updated default board for 45 companies").waitFor();
    expect(bodiesAt("/companies/update-default-board")).toEqual([
      { default_board_id: 2, use_filters: true, filters: { search: "", company_type: "" } },
    ]);

    await page.getByRole("checkbox", { name: "Select Company 01" }).click();
    await shownTab().getByText("1 company selected").waitFor();
    await page.getByPlaceholder("Search...").fill("Company 1");
    await shownTab().getByText("0 companies selected").waitFor();
  });
});

describe("tabs", () => {
  const companyLoads = () =>
    fakeBackend.requests.filter((request) => request.path === "/companies/to-exclude").map((request) => request.query);

  it("keep their choices and load their companies once, however often the user switches", async () => {
    await open();
    await page.getByRole("checkbox", { name: "Select Service" }).click();
    await page.getByRole("checkbox", { name: "Exclude Company 02" }).click();
    await page.getByText("1 board selected").waitFor();
    await page.getByRole("tab", { name: "Default Boards" }).click();
    await page.getByRole("checkbox", { name: "Select Company 03" }).click();
    await shownTab().getByText("1 company selected").waitFor();

    await page.getByRole("tab", { name: "Available Boards" }).click();
    await shownTab().getByText("1 board selected").waitFor();
    await shownTab().getByText("Actions will apply to 1 board and exclude 1 company").waitFor();
    await page.getByRole("tab", { name: "Default Boards" }).click();
    await shownTab().getByText("1 company selected").waitFor();
    await page.waitForTimeout(400);
    expect(companyLoads().map((query) => new URLSearchParams(query).has("include_default_board"))).toEqual([false, true]);
  });
});
