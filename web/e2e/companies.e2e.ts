import { readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { companiesBackend, makeCompany } from "@/testing/fakeBackend/companies";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";

const PAGE = "/dashboard/admin/companies";
const ARTIFACTS = join(import.meta.dirname, "..", "..", "artifacts");
const COMPANY_PERMISSIONS = [
  "companies_manage_settings",
  "companies_manage_remote_access",
  "companies_manage_remote_access_agreements",
  "companies_board_preferences",
  "support_remote_access_company_devices_view",
];

const suite = useBrowserSuite();
let page: Page;

const search = () => Object.fromEntries(new URL(page.url()).searchParams);
const listQueries = () =>
  fakeBackend.requests.filter((r) => r.method === "GET" && r.path === "/companies").map((r) => new URLSearchParams(r.query));
const writes = () => fakeBackend.requests.filter((r) => r.method !== "GET").map((r) => `${r.method} ${r.path}`);
const bodyOf = (path: string) => fakeBackend.bodies.filter((entry) => entry.path === path).at(-1)?.body;
const toast = (text: string) => page.locator("[data-sonner-toast]").filter({ hasText: text }).waitFor();

async function open(path = PAGE, width = 1700) {
  await page.setViewportSize({ width, height: 900 });
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(suite.url(path));
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

beforeEach(async () => {
  resetFakeBackend();
  fakeBackend.me = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, ...COMPANY_PERMISSIONS]);
  companiesBackend.companies = [
    makeCompany(1, {
      name: "Acme",
      remote_access: true,
      remote_access_license_count: 3,
      device_count: 2,
      user_count: 4,
      client_survey_score: 4.25,
      client_survey_response_count: 12,
      company_team: [{ name: "Riley Park", role: "account manager", email: "riley@example.test" }],
      has_smtp_errors: true,
      smtp_error_count: 3,
      last_smtp_error: "2026-03-02T10:00:00Z",
    }),
    makeCompany(2, { name: "Globex", restrict_login: true, has_restrictions: true, link: "" }),
  ];
  companiesBackend.boards = [
    { id: 11, name: "Service" },
    { id: 12, name: "Projects" },
    { id: 13, name: "Escalations" },
  ];
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
});

afterEach(async () => {
  await page?.close();
});

describe("companies list", () => {
  // The sidebar takes 256 px of the window.
  it.each([
    [1756, [], "Search name"],
    [1556, ["Created"], "Search name"],
    [1406, ["Created"], "Name"],
    [1306, ["Created", "Phone"], "Name"],
    [1156, ["Created", "Phone", "City", "State"], "Name"],
  ])("at a %i px window hides %o", async (width, hidden, placeholder) => {
    await open(PAGE, width);
    await page.getByRole("cell", { name: "Acme" }).waitFor();
    const all = ["Name", "Identifier", "Phone", "City", "State", "Devices/Licenses", "Users", "Client Score", "Created", "Actions"];
    const headers = await page.locator("thead tr").first().getByRole("columnheader").allInnerTexts();
    expect(headers).toEqual(all.filter((header) => !hidden.includes(header)));
    await page.getByPlaceholder(placeholder, { exact: true }).waitFor();
    expect(await page.getByRole("cell", { name: "4.3 / 5 (12)" }).count()).toBe(1);
    expect(listQueries()[0]?.toString()).toBe("page=1&page_size=20&sort_by=name&sort_order=asc");
    await page.getByTestId("splash").waitFor({ state: "detached" });
    await page.screenshot({ path: join(ARTIFACTS, `companies-list-${width}.png`) });
  });

  it.each([
    [1280, false],
    [1440, true],
    [1920, true],
  ])("at a %i px window keeps each sort mark in its own header and gives the name the spare room", async (width, nameFits) => {
    companiesBackend.companies.push(
      makeCompany(3, { name: "Northwind Traders Group", identifier: "Northwind", phone_number: "(512) 555-0100", city: "Round Rock" }),
    );
    await open(PAGE, width);
    await page.getByRole("cell", { name: "Northwind Traders Group" }).waitFor();
    await page.getByTestId("splash").waitFor({ state: "detached" });
    const geometry = await page.evaluate(() => {
      const heads = [...document.querySelectorAll("thead tr:first-child th")].map((head) => ({
        text: head.textContent ?? "",
        right: head.getBoundingClientRect().right,
        width: head.getBoundingClientRect().width,
        contentRight: Math.max(
          head.getBoundingClientRect().left,
          ...[...head.querySelectorAll("button, svg")].map((part) => part.getBoundingClientRect().right),
        ),
      }));
      const row = [...document.querySelectorAll("tbody tr")].find((candidate) => candidate.textContent?.includes("Northwind Traders"))!;
      const cut = [...row.querySelectorAll("td")].slice(0, 4).map((cell) => {
        const text = cell.querySelector(".truncate") ?? cell;
        return text.scrollWidth > text.clientWidth;
      });
      return { heads, cut };
    });
    for (const head of geometry.heads) expect(head.contentRight, head.text).toBeLessThanOrEqual(head.right + 0.5);
    const widthOf = (text: string) => geometry.heads.find((head) => head.text === text)?.width ?? 0;
    for (const other of ["Identifier", "Phone", "City"]) expect(widthOf("Name")).toBeGreaterThan(widthOf(other));
    expect(geometry.cut[0]).toBe(!nameFits);
    expect(geometry.cut.slice(1)).toEqual([false, false, false].slice(0, geometry.cut.length - 1));
    if (width === 1440) await page.screenshot({ path: join(ARTIFACTS, "companies-table-1440.png") });
  });

  it("filters by a column and never sends the creation range", async () => {
    await open();
    await page.getByPlaceholder("Search name").fill("glob");
    await page.getByRole("cell", { name: "Acme" }).waitFor({ state: "detached" });
    const last = listQueries().at(-1)!;
    expect(last.get("name")).toBe("glob");
    expect([...last.keys()].some((key) => key.startsWith("created"))).toBe(false);
  });

  it("shows the narrow list below 768 px and searches from page 1", async () => {
    await open(PAGE, 700);
    await page.getByTestId("company-row").first().waitFor();
    expect(await page.getByRole("columnheader").count()).toBe(0);
    await page.getByPlaceholder("Search companies...").fill("acme");
    await expect.poll(() => listQueries().at(-1)?.get("search")).toBe("acme");
    expect(listQueries().at(-1)?.get("page")).toBe("1");
    await expect.poll(() => page.getByTestId("company-row").count()).toBe(1);
    await page.getByTestId("company-row").click();
    await page.waitForURL((address) => address.searchParams.get("companyId") === "1");
  });

  it("imports a PSA company and opens it", async () => {
    companiesBackend.psaCompanies = [
      { id: 77, name: "Initech", identifier: "INI", addressLine1: "9 Elm", city: "Dallas", state: "TX", zip: "75001" },
    ];
    await open();
    await page.getByRole("button", { name: "Import Company" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByText("Enter a company name and click Search").waitFor();
    await dialog.getByPlaceholder("Enter company name...").fill("init");
    await dialog.getByPlaceholder("Enter company name...").press("Enter");
    await dialog.getByText("9 Elm, Dallas, TX 75001").waitFor();
    expect(await dialog.getByRole("button", { name: "Search", exact: true }).isDisabled()).toBe(true);
    await dialog.getByRole("option", { name: /Initech/ }).click();
    await dialog.getByRole("button", { name: "Import", exact: true }).click();
    await toast('Company "Initech" imported successfully!');
    await page.waitForURL((address) => address.searchParams.get("companyId") === "502");
    await page.getByRole("heading", { name: "Initech" }).waitFor();
    expect(writes()).toEqual(["POST /companies/import/77"]);
  });

  it("toasts why an import failed and keeps the dialog", async () => {
    companiesBackend.psaCompanies = [{ id: 77, name: "Initech" }];
    companiesBackend.failing = ["import"];
    await open();
    await page.getByRole("button", { name: "Import Company" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByPlaceholder("Enter company name...").fill("Initech");
    await dialog.getByRole("button", { name: "Search", exact: true }).click();
    await dialog.getByRole("option", { name: /Initech/ }).click();
    await dialog.getByRole("button", { name: "Import", exact: true }).click();
    await toast("Company already exists");
    expect(await dialog.isVisible()).toBe(true);
    expect(search().companyId).toBeUndefined();
  });
});

describe("company settings", () => {
  beforeEach(() => {
    companiesBackend.preferences = { 1: [{ id: 40, default_board: 11, visible_boards: [11, 12] }] };
    companiesBackend.additions = [
      { id: 5, company_id: 1, product_name: "Remote Seat", current_quantity: 3, connectwise_addition_id: "301", agreement_id: 8 },
      { id: 6, company_id: 1, product_name: "Remote Pro", current_quantity: 1, connectwise_addition_id: null, agreement_id: null },
      { id: 9, company_id: 2, product_name: "Not ours", current_quantity: 1 },
    ];
    companiesBackend.agreements = { 1: [{ id: 8, name: "Managed", type: { name: "MSP" } }] };
    companiesBackend.agreementAdditions = {
      8: [
        { id: 301, description: "Seats", quantity: 3, agreement_id: 8 },
        { id: 302, description: "", product: { name: "Pro licence" }, quantity: 1, agreement_id: 8 },
      ],
    };
  });

  async function openSettings() {
    await open();
    await page.getByRole("row", { name: /Acme/ }).getByRole("button", { name: "Edit company settings" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByRole("combobox", { name: "ConnectWise Addition for Remote Pro" }).waitFor();
    await expect
      .poll(() => dialog.getByRole("combobox", { name: "ConnectWise Addition for Remote Seat" }).locator("option:checked").textContent())
      .toContain("Seats");
    return dialog;
  }

  it("saves the company, its board preference and the addition mapping in order", async () => {
    const dialog = await openSettings();
    expect(await dialog.getByRole("button", { name: "Save Changes" }).isDisabled()).toBe(true);
    expect(await dialog.getByRole("row").count()).toBe(3);
    await dialog.getByRole("button", { name: "Visible Boards in Ticket List" }).click();
    await page.getByRole("listbox").getByRole("option", { name: "Escalations" }).click();
    await page.keyboard.press("Escape");
    await dialog.getByRole("combobox", { name: "ConnectWise Addition for Remote Pro" }).selectOption("302");
    await dialog.getByRole("button", { name: "Save Changes" }).click();
    await toast("Company settings updated successfully");
    await toast("Agreement additions updated successfully");
    await dialog.waitFor({ state: "detached" });
    expect(writes()).toEqual([
      "PATCH /companies/1",
      "PUT /connectwise/company-board-preferences/40",
      "PATCH /connectwise-agreements/additions/6/update-connectwise-id",
    ]);
    expect(bodyOf("/companies/1")).toEqual({
      call_me: false,
      remote_access: true,
      restrict_registration: false,
      restrict_login: false,
      restrict_as_default: false,
      has_restrictions: false,
    });
    expect(bodyOf("/connectwise/company-board-preferences/40")).toEqual({ default_board: 11, visible_boards: [11, 12, 13] });
    expect(bodyOf("/connectwise-agreements/additions/6/update-connectwise-id")).toEqual({
      connectwise_addition_id: "302",
      agreement_id: 8,
    });
  });

  it("keeps the dialog and the choices open when the save fails, and POSTs a preference the company lacks", async () => {
    companiesBackend.preferences = {};
    companiesBackend.failing = ["addition-save"];
    const dialog = await openSettings();
    await dialog.getByLabel("Default Board for New Tickets").selectOption("12");
    await dialog.getByRole("combobox", { name: "ConnectWise Addition for Remote Pro" }).selectOption("302");
    await dialog.getByRole("button", { name: "Save Changes" }).click();
    await toast("Failed to save company settings");
    expect(await dialog.getByLabel("Default Board for New Tickets").inputValue()).toBe("12");
    companiesBackend.failing = [];
    await dialog.getByRole("button", { name: "Save Changes" }).click();
    await dialog.waitFor({ state: "detached" });
    const preferences = writes().filter((write) => write.includes("board-preferences"));
    expect(preferences).toEqual(["POST /connectwise/company-board-preferences", "PUT /connectwise/company-board-preferences/900"]);
    expect(companiesBackend.preferences[1]).toHaveLength(1);
  });
});

describe("company details", () => {
  it("keeps the tab in the address across a reload and drops it for the info tab", async () => {
    await open(`${PAGE}?companyId=1`);
    await page.getByRole("heading", { name: "Acme" }).waitFor();
    await page.getByRole("tab", { name: "Notifications" }).click();
    await page.waitForURL((address) => address.searchParams.get("tab") === "notifications");
    await page.reload();
    await page.getByText("Company Notifications").waitFor();
    expect(fakeBackend.requests.some((request) => request.path === "/notifications/companies/1")).toBe(true);
    await page.getByRole("tab", { name: "Company Info" }).click();
    await page.waitForURL((address) => !address.searchParams.has("tab"));
    expect(search()).toEqual({ companyId: "1" });
  });

  it("shows Company Not Found and goes back to the list", async () => {
    await open(`${PAGE}?companyId=999`);
    await page.getByText("Company Not Found").waitFor();
    await page.getByText("The requested company could not be found.").waitFor();
    await page.getByRole("button", { name: "Return to Companies List" }).click();
    await page.waitForURL((address) => address.pathname === PAGE && address.search === "");
    await page.getByRole("cell", { name: "Acme" }).waitFor();
  });

  it.each<[string, typeof companiesBackend.remoteAccessAnswer, string, string]>([
    ["the updated company", "company", "Remote access disabled successfully", "Enable Remote Access"],
    ["an empty 204", "empty", "Remote access disabled successfully", "Enable Remote Access"],
    ["success false", { success: false, message: "refused" }, "Failed to update remote access setting", "Disable Remote Access"],
  ])("switches remote access answered by %s", async (_, answer, message, panelText) => {
    companiesBackend.remoteAccessAnswer = answer;
    await open(`${PAGE}?companyId=1`);
    const panel = page.getByTestId("remote-access-panel");
    await panel.getByText("Disable Remote Access").waitFor();
    await page.getByRole("button", { name: "Show Licensed Users (3)" }).waitFor();
    await panel.getByRole("switch", { name: "Remote Access" }).click();
    await toast(message);
    await panel.getByText(panelText).waitFor();
    expect(bodyOf("/companies/1")).toEqual({ remote_access: false });
  });

  it("saves board preferences from the dialog, adding one and then updating it", async () => {
    await open(`${PAGE}?companyId=1`);
    await page.getByText("No board preferences configured").waitFor();
    await page.getByRole("button", { name: "Manage Board Preferences" }).click();
    const dialog = page.getByRole("dialog", { name: "Board Preferences - Acme" });
    await dialog.getByLabel("Default Board for New Tickets").selectOption("11");
    await dialog.getByRole("button", { name: "Visible Boards in Ticket List" }).click();
    await page.getByRole("listbox").getByRole("option", { name: "Service" }).click();
    await page.getByRole("listbox").getByRole("option", { name: "Projects" }).click();
    await page.keyboard.press("Escape");
    await dialog.getByRole("button", { name: "Save Preferences" }).click();
    await toast("Board preferences saved successfully");
    await page.getByText("Default: Service | Visible: 2 boards").waitFor();

    await page.getByRole("button", { name: "Manage Board Preferences" }).click();
    await dialog.getByLabel("Default Board for New Tickets").selectOption("none");
    await dialog.getByRole("button", { name: "Save Preferences" }).click();
    await page.getByText("Default: None | Visible: 2 boards").waitFor();
    expect(writes()).toEqual(["POST /connectwise/company-board-preferences", "PUT /connectwise/company-board-preferences/900"]);
    expect(bodyOf("/connectwise/company-board-preferences/900")).toEqual({ default_board: null, visible_boards: [11, 12] });
  });

  it("shows the info tab with the remote-access panel, the team, the board summary and the SMTP errors", async () => {
    companiesBackend.preferences = {
      1: [{ id: 40, default_board: 11, default_board_detail: { name: "Service" }, visible_boards: [11, 12] }],
    };
    await open(`${PAGE}?companyId=1`, 1440);
    await page.setViewportSize({ width: 1440, height: 1300 });
    await page.getByText("Default: Service | Visible: 2 boards").waitFor();
    await page.getByText("Riley Park").waitFor();
    await page.getByText("Account manager").waitFor();
    await page.getByText("3 Errors").waitFor();
    await page.getByText("1 Main St, Austin, TX 78701").waitFor();
    // The dashboard's splash fades out over the content already drawn beneath it.
    await page.getByTestId("splash").waitFor({ state: "detached" });
    await page.screenshot({ path: join(ARTIFACTS, "company-details.png") });
  });
});

describe("company devices and users", () => {
  const users = [
    { id: 21, uuid: "u-21", first_name: "Ada", last_name: "Byron", email: "ada@acme.test", username: "ada", role: "CLIENT_ADMIN" },
    { id: 22, uuid: "u-22", first_name: "Ben", last_name: "Stone, Jr", email: "=ben@acme.test", username: "ben", role: "MEMBER" },
  ];

  beforeEach(() => {
    companiesBackend.companies[0]!.name = "A&B Co.";
    companiesBackend.users = { 1: [...users], 2: [...users] };
    companiesBackend.devices = {
      1: [{ id: 31, computer_name: "PC-31", is_online: true, last_seen: "2026-03-02T10:00:00Z", assigned_users: [users[0]] }],
      2: [{ id: 41, computer_name: "PC-41", is_online: false, last_seen: "", assigned_users: [] }],
    };
    companiesBackend.activeUsers = {
      1: {
        count: 1,
        users: [
          {
            ...users[0],
            assigned_devices: [
              { id: 31, computer_name: "PC-31", is_online: true, operating_system: "Windows 11", network_address: "10.0.0.31" },
            ],
          },
        ],
        sources: { billing_slots: 1, device_assignments: 1 },
      },
    };
  });

  it("asks before assigning while remote access is off: Cancel sends nothing, Assign Anyway assigns", async () => {
    await open(`${PAGE}?companyId=2&tab=devices`);
    await page.getByRole("tab", { name: "Devices (1)" }).waitFor();
    await page.getByTitle("Manage user assignments for PC-41").click();
    const dialog = page.getByRole("dialog", { name: "Manage Users - PC-41" });
    await dialog.getByRole("button", { name: "Assign user to device: Ada Byron" }).click();
    const warning = page.getByRole("alertdialog");
    await warning.getByText("Remote access is currently disabled for Globex.").waitFor();
    await warning.getByText("Ada Byron may not be able to access PC-41 remotely without remote access enabled.").waitFor();
    await warning.getByRole("button", { name: "Cancel" }).click();
    await warning.waitFor({ state: "detached" });
    expect(writes()).toEqual([]);

    await dialog.getByRole("button", { name: "Assign user to device: Ada Byron" }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: "Assign Anyway" }).click();
    await toast("User assigned successfully");
    await dialog.getByRole("button", { name: "Remove user from device: Ada Byron" }).waitFor();
    expect(writes()).toEqual(["POST /admin/company-devices/41/assign"]);
    expect(bodyOf("/admin/company-devices/41/assign")).toEqual({ user_id: 21, billing_type: "full" });
  });

  it("exports the Users tab as CSV and counts devices from the Devices tab", async () => {
    await open(`${PAGE}?companyId=1&tab=users`);
    await page.getByRole("tab", { name: "Users (2)" }).waitFor();
    await page.getByTitle("1 device assigned. Click to manage.").waitFor();
    await page.getByTitle("0 devices assigned. Click to manage.").waitFor();
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Export" }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe("A_B_Co__users.csv");
    expect(readFileSync((await file.path())!, "utf8")).toBe(
      'Name,Email,Role\nAda Byron,ada@acme.test,Admin\n"Ben Stone, Jr",\'=ben@acme.test,Client',
    );
    await toast("User CSV file exported successfully");
  });

  it("lists the licensed users and exports them", async () => {
    companiesBackend.companies[0]!.remote_access_license_count = 0;
    await open(`${PAGE}?companyId=1`);
    await page.getByRole("button", { name: "Show Licensed Users (1)" }).click();
    const dialog = page.getByRole("dialog", { name: "Licensed Users - A&B Co." });
    await dialog.getByText("1 License").waitFor();
    await dialog.getByRole("cell", { name: "PC-31" }).waitFor();
    const download = page.waitForEvent("download");
    await dialog.getByRole("button", { name: "Export CSV" }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe(`A_B_Co__licensed_users_${new Date().toISOString().slice(0, 10)}.csv`);
    expect(readFileSync((await file.path())!, "utf8").split("\n")[1]).toBe(
      'Ada Byron,ada,Active License,1,PC-31 (Online),"PC-31 - OS: Windows 11, IP: 10.0.0.31"',
    );
    await toast("Licensed users exported successfully");
  });

  it("assigns a user from the list's remote computers dialog and refreshes the computer and the list", async () => {
    await open();
    await page.getByRole("cell", { name: "A&B Co." }).waitFor();
    const listLoads = listQueries().length;
    await page.getByRole("button", { name: "2 devices / 3 licenses. Remote Access: Enabled" }).click();
    const dialog = page.getByRole("dialog", { name: "Remote Computers - A&B Co." });
    await dialog.getByRole("button", { name: "Manage users of PC-31" }).click();
    const computer = page.getByRole("dialog", { name: "Manage Users - PC-31" });
    await computer.getByText("Ada Byron").waitFor();
    await computer.getByRole("button", { name: "Add Users" }).click();
    const sheet = page.getByRole("dialog", { name: "Add Users" });
    expect(await sheet.getByRole("button").filter({ hasText: "Ada Byron" }).count()).toBe(0);
    await sheet.getByRole("button", { name: /Ben Stone/ }).click();
    await toast("User assigned successfully");
    await computer.getByText("Ben Stone, Jr").waitFor();
    expect(writes()).toEqual(["POST /admin/company-devices/31/assign"]);
    const deviceQueries = fakeBackend.requests.filter((r) => r.path === "/admin/company-devices").map((r) => new URLSearchParams(r.query));
    expect(deviceQueries.at(-1)?.get("page_size")).toBe("500");
    await expect.poll(() => listQueries().length).toBeGreaterThan(listLoads);
  });
});
