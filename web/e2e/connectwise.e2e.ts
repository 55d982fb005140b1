import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { boardsBackend, makeBoard } from "@/testing/fakeBackend/boards";
import { connectwiseBackend, makeSyncRun, unconfigured } from "@/testing/fakeBackend/connectwise";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { useBrowserSuite } from "./browserSuite";
import { until } from "./until";
import { artifact, bodiesAt, openAsAdmin, toastTexts } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;
const PATH = "/dashboard/admin/integrations/connectwise";

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
  await page.setViewportSize({ width: 1300, height: 1100 });
  page.setDefaultTimeout(10_000);
});

const open = (path = PATH) => openAsAdmin(page, suite.url, path, ["integrations_view_connectwise"]);
const loaded = () => page.getByLabel("Loading").waitFor({ state: "detached" });
const tabInAddress = () => new URL(page.url()).searchParams.get("tab");

describe("loading", () => {
  it("switches a configured integration to Sync and names the part that failed", async () => {
    connectwiseBackend.failing = ["synchronizers"];
    await open();
    await page.getByRole("alert").getByText("Couldn't load: Synchronizers").waitFor();
    expect(tabInAddress()).toBe("sync");
    connectwiseBackend.failing = [];
    await page.getByRole("button", { name: "Try Again" }).click();
    await page.getByText("Couldn't load:").waitFor({ state: "detached" });
  });

  it("stays on the tab the address names", async () => {
    await open(`${PATH}?tab=boards`);
    await loaded();
    expect(await page.getByRole("tab", { name: "Boards" }).getAttribute("aria-selected")).toBe("true");
    expect(tabInAddress()).toBe("boards");
  });

  it("shows the error banner when the configuration cannot be read", async () => {
    connectwiseBackend.failing = ["config"];
    await open();
    await page.getByText("Failed to load configuration").waitFor();
  });
});

describe("connection", () => {
  it("requires an https site address and moves to Sync once saved", async () => {
    connectwiseBackend.config = unconfigured();
    await open();
    await loaded();
    await page.getByRole("tab", { name: "Sync" }).click();
    await page.getByText("Complete the Connection settings before configuring sync options").waitFor();
    await page.getByRole("tab", { name: "Connection" }).click();
    await page.getByLabel("Site URL *").fill("http://psa.example.net");
    await page.getByText("Site URL must start with https://").waitFor();
    await page.getByLabel("Site URL *").fill("https://psa.example.net");
    await page.getByLabel("Company ID *").fill("northwind");
    await page.getByLabel("Public Key *").fill("pub");
    const privateKey = page.getByLabel("Private Key *");
    await privateKey.fill("very-secret");
    expect(await privateKey.getAttribute("type")).toBe("password");
    const save = page.getByRole("button", { name: "Save Connection Settings" });
    expect(await save.isDisabled()).toBe(false);
    await page.getByLabel("API Member Name *").fill("api");
    await save.click();
    await page.waitForURL(/tab=sync/);
    expect(bodiesAt("/connectwise/config")).toEqual([
      {
        site_url: "https://psa.example.net",
        company_id: "northwind",
        public_key: "pub",
        private_key: "very-secret",
        api_member_name: "api",
      },
    ]);
    expect(await toastTexts(page)).toContain("Connection settings saved successfully");
  });
});

describe("sync", () => {
  it("enables saving only for a changed schedule and sends it with null days", async () => {
    await open();
    await loaded();
    const save = page.getByRole("button", { name: "Save Sync Schedule" });
    const fullSwitch = page.getByRole("switch", { name: "Full Sync enabled" });
    expect(await save.isDisabled()).toBe(true);
    await fullSwitch.click();
    expect(await save.isDisabled()).toBe(false);
    await fullSwitch.click();
    expect(await save.isDisabled()).toBe(true);
    await fullSwitch.click();
    const full = page.getByRole("region", { name: "Full Sync" });
    await full.getByRole("combobox", { name: "Time" }).click();
    await page.getByRole("option", { name: "9:30 PM" }).click();
    await full.getByRole("combobox", { name: "Frequency" }).click();
    await page.getByRole("option", { name: "Monthly" }).click();
    await full.getByRole("combobox", { name: "Day of Month" }).waitFor();
    await save.click();
    await page.getByText("Sync settings saved successfully").waitFor();
    expect(bodiesAt("/connectwise/sync-settings")).toEqual([
      {
        full_sync_enabled: true,
        full_sync_schedule: expect.objectContaining({ frequency: "monthly", time: "21:30", day_of_month: 1, day_of_week: null }),
        partial_sync_enabled: false,
        partial_sync_schedule: null,
      },
    ]);
    expect(await save.isDisabled()).toBe(true);
  });

  it("reports a run while another sync runs", async () => {
    connectwiseBackend.runSyncStatus = 409;
    await open();
    await loaded();
    await page.getByRole("button", { name: "Run a Sync" }).click();
    const dialog = page.getByRole("dialog", { name: "Run a Sync" });
    await dialog.getByRole("option", { name: "Contacts" }).click();
    await dialog.getByText("1 selected").waitFor();
    await dialog.getByRole("button", { name: "Run Now" }).click();
    await page.getByText("A sync is already running").waitFor();
    expect(bodiesAt("/connectwise/run-sync")).toEqual([{ sync_type: "partial", synchronizers: ["contacts"] }]);
  });

  it("describes custom jobs and refuses a blank name", async () => {
    connectwiseBackend.customJobs = [
      {
        id: 1,
        name: "Month end",
        sync_type: "full",
        synchronizers: ["contacts", "legacy"],
        enabled: true,
        schedule: { frequency: "monthly", time: "03:00", timezone: "UTC", day_of_month: 22 },
      },
    ];
    await open();
    await loaded();
    const job = page.getByRole("listitem", { name: "Month end" });
    await job.getByText("Monthly on the 22nd at 3:00 AM").waitFor();
    await job.getByText("Contacts").waitFor();
    await job.getByText("legacy").waitFor();
    await page.getByRole("button", { name: "Add Job" }).click();
    await page.getByLabel("Name", { exact: true }).fill("   ");
    await page.getByRole("button", { name: "Create Job" }).click();
    expect(await toastTexts(page)).toEqual(["Enter a job name"]);
  });

  it("shows the latest run and the history with a run's details and its error links", async () => {
    connectwiseBackend.runs = [
      makeSyncRun(2, {
        status: "completed_with_errors",
        failed_job_count: 1,
        jobs: [
          { id: 1, entity_name: "Contacts", success: true, added: 2, updated: 1, deleted: 0, skipped: 0 },
          {
            id: 2,
            entity_name: "Tickets",
            success: false,
            added: 0,
            updated: 0,
            deleted: 0,
            skipped: 3,
            message: "See (https://psa.example.net/help). Retry",
          },
        ],
      }),
      makeSyncRun(1, { sync_type: "full" }),
    ];
    connectwiseBackend.sync = {
      ...connectwiseBackend.sync,
      partial_sync_enabled: true,
      partial_sync_schedule: { frequency: "every_6_hours", time: "00:00", timezone: "UTC", day_of_week: null, day_of_month: null },
    };
    connectwiseBackend.scheduledJobs = [{ id: "connectwise_partial_sync", next_run_time: new Date(Date.UTC(2026, 2, 1, 6)).toISOString() }];
    await open();
    await loaded();
    const latest = page.getByRole("region", { name: "Sync History" });
    await latest.getByText("4 entities synced").waitFor();
    await latest.getByText("1 failed").waitFor();
    await page.getByText("Next scheduled partial sync:").waitFor();
    await page.screenshot({ path: artifact("connectwise-sync.png") });

    await latest.getByRole("button", { name: "View History" }).click();
    const dialog = page.getByRole("dialog", { name: "Sync History" });
    await dialog.getByText("Total: 2").waitFor();
    await dialog.getByText("Completed with_errors").waitFor();
    await dialog.getByRole("row", { name: /Completed with_errors/ }).click();
    const detail = page.getByRole("dialog", { name: "Sync Run Details" });
    await detail.getByText("3 created · 5 updated · 0 deleted · 1 skipped").waitFor();
    await detail.getByRole("button", { name: "View" }).click();
    const error = page.getByRole("dialog", { name: "Error: Tickets" });
    const link = error.getByRole("link", { name: "https://psa.example.net/help" });
    expect(await link.getAttribute("href")).toBe("https://psa.example.net/help");
    expect(await error.innerText()).toContain("See (https://psa.example.net/help). Retry");
  });
});

describe("boards", () => {
  it("keeps unmapped priorities out of the saved map and sends the chosen boards", async () => {
    boardsBackend.boards = [makeBoard(10, "Service Desk"), makeBoard(11, "Projects")];
    connectwiseBackend.preferences = { default_board: 10, visible_boards: [10], priority_map: { "1": "Critical" } };
    connectwiseBackend.priorities = [
      { id: 1, name: "P1 - Emergency" },
      { id: 2, name: "P3 - Normal" },
    ];
    await open(`${PATH}?tab=boards`);
    await loaded();
    await page.getByRole("combobox", { name: "Priority for P3 - Normal" }).getByText("Standard").waitFor();
    await page.getByRole("button", { name: "1 boards selected" }).click();
    await page.getByRole("option", { name: "Projects" }).click();
    await page.keyboard.press("Escape");
    await page.getByRole("combobox", { name: "Default board" }).click();
    await page.getByRole("option", { name: "Projects" }).click();
    await page.getByRole("combobox", { name: "Priority for P1 - Emergency" }).click();
    await page.getByRole("option", { name: "Urgent" }).click();
    await page.getByRole("button", { name: "Save Board Settings" }).click();
    await page.getByText("Settings saved successfully").waitFor();
    expect(bodiesAt("/connectwise/global-board-preferences")).toEqual([
      { default_board: 11, visible_boards: [10, 11], priority_map: { "1": "Urgent" } },
    ]);
  });

  it("loads the board settings once when the page opens and keeps an unsaved choice across tabs", async () => {
    boardsBackend.boards = [makeBoard(10, "Service Desk"), makeBoard(11, "Projects")];
    connectwiseBackend.preferences = { default_board: 10, visible_boards: [10], priority_map: {} };
    const loads = () =>
      fakeBackend.requests
        .filter((request) => request.method === "GET")
        .map((request) => request.path)
        .filter((path) => path.includes("board-preferences") || path.endsWith("/ticket-priorities"));
    await open(`${PATH}?tab=restrictions`);
    await loaded();
    await until(() => loads().length === 3, "the board settings");

    await page.getByRole("tab", { name: "Boards" }).click();
    await page.getByRole("combobox", { name: "Default board" }).click();
    await page.getByRole("option", { name: "Projects" }).click();
    await page.getByRole("tab", { name: "Restrictions" }).click();
    await page.getByRole("tabpanel").getByText("Current Restrictions").waitFor();
    await page.getByRole("tab", { name: "Boards" }).click();
    await page.getByRole("combobox", { name: "Default board" }).getByText("Projects").waitFor();
    await page.getByRole("button", { name: "Save Board Settings" }).click();
    await page.getByText("Settings saved successfully").waitFor();
    expect(bodiesAt("/connectwise/global-board-preferences")).toEqual([{ default_board: 11, visible_boards: [10], priority_map: {} }]);
    expect(loads().sort()).toEqual([
      "/connectwise/board-preferences/available-boards",
      "/connectwise/global-board-preferences",
      "/connectwise/ticket-priorities",
    ]);
  });

  it("covers Boards and Restrictions until the connection is set up", async () => {
    connectwiseBackend.config = unconfigured();
    await open(`${PATH}?tab=restrictions`);
    await page.getByText("Complete the Connection settings before configuring company restrictions").waitFor();
    await page.getByRole("tab", { name: "Boards" }).click();
    await page.getByText("Complete the Connection settings before configuring board options").waitFor();
  });
});
