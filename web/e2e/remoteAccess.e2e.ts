import { mkdirSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeComputer, makeRemoteUser, remoteAccessBackend } from "@/testing/fakeBackend/remoteAccess";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { bodiesAt, openSignedIn, requestsTo, until } from "./signedInPage";

const ARTIFACTS = join(import.meta.dirname, "..", "..", "artifacts");
const suite = useBrowserSuite();
let page: Page;

const me = makeRemoteUser(50, "Avery", "Admin");
const ada = makeRemoteUser(1, "Ada", "Byron");
const bo = makeRemoteUser(2, "Bo", "Lee");
const cy = makeRemoteUser(3, "Cy", "Orr");
const dee = makeRemoteUser(4, "Dee", "Quinn");
const eve = makeRemoteUser(6, "Eve", "Stone");
const finn = makeRemoteUser(8, "Finn", "Hale");

function seed() {
  remoteAccessBackend.users = [me, ada, bo, cy, dee];
  remoteAccessBackend.computers = [
    makeComputer(1, { computer_name: "FRONT-DESK", assigned_users: [me, ada, bo, dee], logged_on_user: "ada.byron" }),
    makeComputer(2, { computer_name: "LAB-STATION", assigned_users: [bo, ada] }),
    makeComputer(3, { computer_name: "WAREHOUSE", assigned_users: [] }),
    makeComputer(4, { computer_name: "ACCOUNTS-LAPTOP", assigned_users: [ada] }),
    makeComputer(5, { computer_name: "RECEPTION-KIOSK-2026", assigned_users: [cy] }),
  ];
}

async function openRemote() {
  const user = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, "support_remote_access_manage"], { username: me.username });
  await openSignedIn(page, suite.url, user, "/dashboard/remote");
  await page.getByText("FRONT-DESK").waitFor();
}

/** Replaces window.open with a recorder of the addresses it is asked to open. */
const recordOpenedWindows = () =>
  page.evaluate(() => {
    (window as unknown as { opened: string[] }).opened = [];
    window.open = (address) => {
      (window as unknown as { opened: string[] }).opened.push(String(address));
      return null;
    };
  });
const openedWindows = () => page.evaluate(() => (window as unknown as { opened: string[] }).opened);
const card = (name: string) => page.getByTestId("computer-card").filter({ hasText: name });
const dialog = (title: string) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title, exact: true }) });

beforeAll(() => mkdirSync(ARTIFACTS, { recursive: true }));
beforeEach(async () => {
  resetFakeBackend();
  seed();
  page = await suite.freshPage();
  await page.setViewportSize({ width: 1440, height: 900 });
});
afterEach(async () => {
  await page?.close();
});

describe("remote computers", () => {
  it("connects to an assigned computer, busy for five seconds, and refuses an unassigned one", async () => {
    await openRemote();
    await recordOpenedWindows();
    const unassigned = card("WAREHOUSE").getByRole("button", { name: "Connect" });
    expect(await unassigned.isDisabled()).toBe(true);
    expect(await unassigned.getAttribute("title")).toBe("You are not assigned to this computer");

    await card("FRONT-DESK").getByRole("button", { name: "Connect" }).click();
    const busy = card("FRONT-DESK").getByRole("button", { name: "Connecting" });
    await busy.waitFor();
    expect(await busy.isDisabled()).toBe(true);
    expect(bodiesAt("/remote-access")).toEqual([{ session_id: "session-1" }]);
    expect(await openedWindows()).toEqual(["https://remote.example.test/session"]);
    await page.waitForTimeout(4000);
    expect(await busy.isVisible()).toBe(true);
    await card("FRONT-DESK").getByRole("button", { name: "Connect", exact: true }).waitFor({ timeout: 2000 });
  });

  it("opens nothing when the back end answers an address that is not a web address", async () => {
    remoteAccessBackend.connectUrl = "javascript:alert(document.cookie)";
    await openRemote();
    await recordOpenedWindows();
    await card("FRONT-DESK").getByRole("button", { name: "Connect" }).click();
    await page.getByText("Failed to connect to the remote computer").waitFor();
    await card("FRONT-DESK").getByRole("button", { name: "Connect", exact: true }).waitFor();
    expect(await openedWindows()).toEqual([]);
  });

  it("asks for a licence before adding a user without one, and sends nothing until confirmed", async () => {
    remoteAccessBackend.users.push(eve, finn);
    remoteAccessBackend.revoked = [{ id: 1, user_id: finn.id, computer_id: 9, revoked_at: new Date().toISOString() }];
    await openRemote();
    await card("WAREHOUSE").getByRole("button", { name: "Manage Users" }).click();
    const manage = dialog("Manage Users");
    await manage.getByText("No available licenses").waitFor();
    await manage.getByRole("button", { name: "Add Users" }).click();
    const row = (name: string) => dialog("Add Users").getByTestId("add-user-row").filter({ hasText: name });
    await row("Ada Byron").getByText("Active").waitFor();
    await row("Finn Hale").getByText("Released License").waitFor();
    const eveRow = row("Eve Stone");
    await eveRow.getByText("New License").waitFor();
    await eveRow.getByRole("button", { name: "Add" }).click();

    const required = dialog("License Required");
    await required
      .getByText(
        "Eve Stone doesn't have an active remote access license. Assigning them to a computer will activate a new monthly license.",
      )
      .waitFor();
    await required.getByText("Monthly License Fee Applies").waitFor();
    expect(requestsTo("POST", "/devices/3/assign-simplified")).toEqual([]);
    await required.getByRole("button", { name: "Proceed with Assignment" }).click();
    await until(() => bodiesAt("/devices/3/assign-simplified").length === 1, "the assignment");
    expect(bodiesAt("/devices/3/assign-simplified")).toEqual([{ user_id: 6 }]);
    await dialog("Manage Users").waitFor({ state: "detached" });
    await card("WAREHOUSE").getByTitle("Eve Stone").waitFor();
  });

  it("keeps Manage Users open and says so when an assignment fails", async () => {
    remoteAccessBackend.freeSeats = 2;
    remoteAccessBackend.assignStatus = 500;
    remoteAccessBackend.users.push(eve);
    await openRemote();
    await card("WAREHOUSE").getByRole("button", { name: "Manage Users" }).click();
    await dialog("Manage Users").getByRole("button", { name: "Add Users" }).click();
    const row = dialog("Add Users").getByTestId("add-user-row").filter({ hasText: "Eve Stone" });
    await row.getByText("Available").waitFor();
    await row.getByRole("button", { name: "Add" }).click();
    await page.getByText("Failed to assign user").waitFor();
    expect(await dialog("Manage Users").isVisible()).toBe(true);
  });

  it("warns that removing a user's last computer releases the licence", async () => {
    await openRemote();
    await card("RECEPTION-KIOSK").getByRole("button", { name: "Manage Users" }).click();
    const manage = dialog("Manage Users");
    await manage.getByTestId("assigned-user").filter({ hasText: "Cy Orr" }).getByRole("button", { name: "Remove" }).click();
    const confirm = dialog("Remove User Assignment");
    await confirm.getByText("Are you sure you want to remove Cy Orr's access to this computer?").waitFor();
    await confirm.getByText("License Will Be Released").waitFor();
    await confirm.getByRole("button", { name: "Remove User" }).click();
    await until(() => requestsTo("DELETE", "/devices/5/assignments/3").length === 1, "the removal");
    await manage.getByText("No users assigned to this computer").waitFor();

    await manage.getByRole("button", { name: "Close" }).click();
    await card("LAB-STATION").getByRole("button", { name: "Manage Users" }).click();
    await dialog("Manage Users")
      .getByTestId("assigned-user")
      .filter({ hasText: "Ada Byron" })
      .getByRole("button", { name: "Remove" })
      .click();
    await dialog("Remove User Assignment").getByText("Are you sure you want to remove Ada Byron's access to this computer?").waitFor();
    expect(await dialog("Remove User Assignment").getByText("License Will Be Released").count()).toBe(0);
  });

  it("exports the filtered users as CSV", async () => {
    remoteAccessBackend.users.push(makeRemoteUser(7, "=Mallory", 'O"Neil'));
    await openRemote();
    await page.getByRole("button", { name: "Users", exact: true }).click();
    const users = dialog("Users");
    await users.getByTestId("users-row").first().waitFor();
    await users.getByRole("button", { name: "All Users (6)" }).waitFor();
    await users.getByPlaceholder("Search...").fill("o");
    const [download] = await Promise.all([page.waitForEvent("download"), users.getByRole("button", { name: "Export CSV" }).click()]);
    expect(download.suggestedFilename()).toBe(`users_export_${new Date().toISOString().slice(0, 10)}.csv`);
    const text = await readFile((await download.path())!, "utf8");
    expect(text.split("\n")).toEqual([
      "Full Name,Username,License Status,Assigned Computers Count,Assigned Computers,Computer Details",
      '"Ada Byron","ada.byron","Active License","3","FRONT-DESK (Online); LAB-STATION (Offline); ACCOUNTS-LAPTOP (Offline)","FRONT-DESK - OS: Windows 11 Pro, IP: 10.0.0.1; LAB-STATION - OS: Windows 11 Pro, IP: 10.0.0.2; ACCOUNTS-LAPTOP - OS: Windows 11 Pro, IP: 10.0.0.4"',
      '"Bo Lee","bo.lee","Active License","2","FRONT-DESK (Online); LAB-STATION (Offline)","FRONT-DESK - OS: Windows 11 Pro, IP: 10.0.0.1; LAB-STATION - OS: Windows 11 Pro, IP: 10.0.0.2"',
      '"Cy Orr","cy.orr","Active License","1","RECEPTION-KIOSK-2026 (Online)","RECEPTION-KIOSK-2026 - OS: Windows 11 Pro, IP: 10.0.0.5"',
      `"'=Mallory O""Neil","'=mallory.o""neil","No License","0","None","None"`,
    ]);
  });

  it("removes a user from one of their computers, then every user from every computer", async () => {
    await openRemote();
    await page.getByRole("button", { name: "Users", exact: true }).click();
    const users = dialog("Users");
    await users.getByTestId("users-row").filter({ hasText: "Bo Lee" }).getByRole("button", { name: "2 computers" }).click();
    const list = dialog("Computers for Bo Lee");
    await list.getByText("User is assigned to 2 computers.").waitFor();
    await list
      .getByRole("row", { name: /LAB-STATION/ })
      .getByRole("button", { name: "Remove" })
      .click();
    await page.getByText("Successfully removed Bo Lee from LAB-STATION").waitFor();
    expect(requestsTo("DELETE", "/devices/2/assignments/2")).toHaveLength(1);

    await users.getByRole("button", { name: /Remove All/ }).click();
    const confirm = dialog("Remove All Licenses");
    await confirm.getByText("All licenses will be released and made available for reassignment.").waitFor();
    await confirm.getByRole("button", { name: "Remove All Licenses" }).click();
    await page.getByText("Successfully removed 5 users from 4 devices").waitFor();
    await confirm.waitFor({ state: "detached" });
    await page.getByText("No users assigned").first().waitFor();
  });

  it("sorts the list ascending, descending, then not at all", async () => {
    await openRemote();
    await page.getByRole("button", { name: "List" }).click();
    const name = page.getByRole("columnheader").getByRole("button", { name: "Name" });
    const sortKeys = async () => {
      await page.waitForTimeout(400);
      const query = new URLSearchParams(remoteAccessBackend.computerQueries.at(-1));
      return [query.get("sortBy"), query.get("sortOrder")];
    };
    await name.click();
    expect(await sortKeys()).toEqual(["computer_name", "asc"]);
    await name.click();
    expect(await sortKeys()).toEqual(["computer_name", "desc"]);
    await name.click();
    expect(await sortKeys()).toEqual([null, null]);
    const firstRow = page.getByRole("row").nth(1);
    await firstRow.getByText("FRONT-DESK").waitFor();
  });

  it("shows the grid with user avatars and Manage Users open", async () => {
    remoteAccessBackend.freeSeats = 1;
    await openRemote();
    await card("FRONT-DESK").getByTitle("Ada Byron").waitFor();
    await card("FRONT-DESK").getByRole("button", { name: "Manage Users" }).click();
    await dialog("Manage Users").getByTestId("assigned-user").first().waitFor();
    await page.screenshot({ path: join(ARTIFACTS, "remote-computers.png") });
  });
});
