import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { clientsBackend, makeClient, makeClientTicket } from "@/testing/fakeBackend/clients";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { remoteAccessBackend } from "@/testing/fakeBackend/remoteAccess";
import { addCustomRole, rolesBackend } from "@/testing/fakeBackend/roles";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { bodiesAt, openSignedIn, requestsTo, until } from "./signedInPage";

const suite = useBrowserSuite();
let page: Page;
const admin = () =>
  makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, "clients_impersonate", "companies_manage_remote_access", "manage_client_role"]);
const dialog = (title: string) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title, exact: true }) });
const headers = () => page.getByRole("columnheader").allTextContents();

beforeEach(async () => {
  resetFakeBackend();
  clientsBackend.clients = [
    makeClient(1, "Ann Lee", { role: "CLIENT_ADMIN" }),
    makeClient(2, "Bob Ray", { company_id: undefined, company: "Solo Ltd" }),
  ];
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

describe("clients list", () => {
  it("drops columns as the width shrinks and turns into a list", async () => {
    addCustomRole("Billing", "CLIENT");
    await page.setViewportSize({ width: 1456, height: 800 });
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/clients");
    await page.getByRole("row", { name: /Ann Lee/ }).waitFor();
    const all = ["Name", "Email", "Role", "Company", "Join Date", "Devices", "Actions"];
    expect((await headers()).filter((text) => all.includes(text))).toEqual(all);
    expect(await page.getByLabel("Filter Role").locator("option").allTextContents()).toEqual(["--", "Admin", "Client", "Billing"]);
    expect(
      await page
        .getByRole("row", { name: /Bob Ray/ })
        .getByRole("button", { name: "Solo Ltd" })
        .count(),
    ).toBe(0);

    for (const [width, gone] of [
      [1256, ["Devices"]],
      [1156, ["Devices", "Join Date"]],
      [956, ["Devices", "Join Date", "Role"]],
    ] as const) {
      await page.setViewportSize({ width, height: 800 });
      await page.waitForFunction(
        (count) => document.querySelectorAll("thead tr:first-child th").length === count,
        all.length - gone.length,
      );
      expect((await headers()).filter((text) => all.includes(text))).toEqual(
        all.filter((text) => !(gone as readonly string[]).includes(text)),
      );
    }
    await page.getByPlaceholder("Company", { exact: true }).waitFor();

    await page.setViewportSize({ width: 600, height: 800 });
    await page.getByPlaceholder("Search clients...").fill("bob");
    await until(() => clientsBackend.queries.at(-1)?.includes("search=bob") ?? false, "the list search");
    await page.getByTitle("Add Client").waitFor();
  });

  it("adds a client from a contact, refusing a contact without e-mail", async () => {
    clientsBackend.contacts = [
      { id: 7, first_name: "Nomail", last_name: "Person", email: "", company: "Northwind" },
      { id: 8, first_name: "Jo", last_name: "Smith", email: "jo@northwind.test", company: "Northwind" },
    ];
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/clients");
    await page.getByRole("button", { name: "Add Client" }).click();
    const add = dialog("Add New Client");
    await add.getByText("Type to search contacts...").waitFor();
    await add.getByPlaceholder("Search contacts...").fill("o");
    await add.getByText("No email address").waitFor();
    await add.getByRole("button", { name: /Nomail Person/ }).click();
    await page.getByText("Contact must have a valid email address").waitFor();
    expect(await add.getByRole("button", { name: "Add", exact: true }).isDisabled()).toBe(true);

    clientsBackend.addAnswer = { success: false, message: "Contact already linked" };
    await add.getByRole("button", { name: /Jo Smith/ }).click();
    await add.getByRole("button", { name: "Add", exact: true }).click();
    await page.getByText("Contact already linked").waitFor();
    expect(await add.isVisible()).toBe(true);

    clientsBackend.addAnswer = undefined;
    const before = clientsBackend.queries.length;
    await add.getByRole("button", { name: "Add", exact: true }).click();
    await page.getByText('Client "Jo Smith" created successfully!').waitFor();
    await add.waitFor({ state: "detached" });
    expect(bodiesAt("/clients")).toEqual([
      { contact_id: 8, email: "jo@northwind.test" },
      { contact_id: 8, email: "jo@northwind.test" },
    ]);
    await until(() => clientsBackend.queries.length > before, "the reload");
  });

  it("assigns and removes a client's company devices with their toasts", async () => {
    remoteAccessBackend.companyDevices = [
      { id: 11, computer_name: "FRONT-DESK", is_online: true, last_seen: "2026-12-01T10:00:00Z", assigned_users: [{ id: 1 }] },
      { id: 12, computer_name: "LAB", is_online: false, last_seen: null, assigned_users: [] },
    ];
    await page.setViewportSize({ width: 1456, height: 800 });
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/clients");
    await page
      .getByRole("row", { name: /Ann Lee/ })
      .getByTitle("Manage devices")
      .click();
    const devices = dialog("Manage Devices - Ann Lee");
    const lab = devices.getByTestId("company-device").filter({ hasText: "LAB" });
    await lab.getByTitle("Assign device").click();
    await page.getByText("Device assigned successfully").waitFor();
    expect(bodiesAt("/admin/company-devices/12/assign")).toEqual([{ user_id: 1, billing_type: "full" }]);
    await devices.getByTestId("company-device").filter({ hasText: "FRONT-DESK" }).getByTitle("Remove assigned device").click();
    await page.getByText("Device removed successfully").waitFor();
    expect(requestsTo("DELETE", "/admin/company-devices/11/assignments/1")).toHaveLength(1);
  });
});

describe("client details", () => {
  it("filters the tickets tab by status, back to page 1, with the counts", async () => {
    clientsBackend.tickets = Array.from({ length: 25 }, (_, index) => makeClientTicket(index + 1, index === 0 ? { board_name: null } : {}));
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/client/client-1?tab=tickets");
    await page.getByRole("button", { name: "All (25)" }).waitFor();
    await page.getByRole("button", { name: "Open (13)" }).waitFor();
    await page.getByRole("row", { name: /#1 / }).getByText("N/A").waitFor();
    await page.getByRole("button", { name: "Next" }).click();
    await until(() => clientsBackend.ticketQueries.at(-1)?.includes("page=2") ?? false, "page 2");
    await page.getByRole("button", { name: "Closed (12)" }).click();
    await until(() => clientsBackend.ticketQueries.at(-1)?.includes("closed_flag=true") ?? false, "the closed filter");
    expect(Object.fromEntries(new URLSearchParams(clientsBackend.ticketQueries.at(-1)))).toEqual({
      page: "1",
      page_size: "20",
      sort_by: "last_updated_utc",
      sort_order: "desc",
      closed_flag: "true",
    });
    await page.getByPlaceholder("Search tickets...").fill("printer");
    await until(() => clientsBackend.ticketQueries.at(-1)?.includes("search=printer") ?? false, "the search");
    await page.getByRole("tab", { name: "User Info" }).click();
    await page.waitForURL(suite.url("/dashboard/admin/client/client-1"));
  });

  it("saves a role through the user dialog, then deletes the client", async () => {
    rolesBackend.byUserType = { CLIENT: { tickets_view: { enabled: true } }, CLIENT_ADMIN: { companies_view: { enabled: true } } };
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/clients");
    await page.getByRole("row", { name: /Bob Ray/ }).click();
    await page.waitForURL(suite.url("/dashboard/admin/client/client-2"));
    await page.getByRole("button", { name: "Edit", exact: true }).click();
    const edit = dialog("Edit User");
    await edit.getByRole("tab", { name: "Roles & Permissions" }).click();
    await edit.getByText("Tickets View").waitFor();
    await edit.getByText("No custom roles available. Create custom roles in the Roles section.").waitFor();
    await edit.getByRole("button", { name: /^Client Admin/ }).click();
    await edit.getByText("Companies View").waitFor();
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("User role updated successfully").waitFor();
    await page.getByText("Client information updated successfully").waitFor();
    expect(bodiesAt("/clients/client-2/role-and-permissions")).toEqual([{ user_type: "CLIENT_ADMIN", permissions: {} }]);
    await page.locator("header").getByText("Client Admin").waitFor();

    await page.getByRole("button", { name: "Edit" }).click();
    await dialog("Edit User").getByRole("button", { name: "Delete Client" }).click();
    const confirm = dialog("Delete Client");
    await confirm.getByText("Are you sure you want to delete Bob Ray?").waitFor();
    await confirm.getByRole("button", { name: "Delete Client" }).click();
    await page.getByText("Bob Ray has been deleted successfully").waitFor();
    await page.waitForURL(suite.url("/dashboard/admin/clients"));
    expect(requestsTo("DELETE", "/clients/client-2")).toHaveLength(1);
  });
});
