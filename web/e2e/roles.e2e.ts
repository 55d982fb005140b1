import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { auditBackend, makeAuditEvent } from "@/testing/fakeBackend/audit";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { addCustomRole, rolesBackend } from "@/testing/fakeBackend/roles";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { bodiesAt, openSignedIn, requestsTo, until } from "./signedInPage";

const suite = useBrowserSuite();
let page: Page;
const admin = () => makeUser("ADMIN", ALL_ADMIN_PERMISSIONS);
const dialog = (title: string) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title, exact: true }) });

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

describe("roles pages", () => {
  it.each([
    {
      path: "/dashboard/admin/member-roles",
      type: "MEMBER" as const,
      empty: "No Member Roles Yet",
      first: "Create First Member Role",
      submit: "Create Member Role",
      subject: "Member role",
      question: 'Are you sure you want to delete the "Tier 3" role? This action cannot be undone.',
      removes: "Remove it from all members it's currently assigned to",
    },
    {
      path: "/dashboard/admin/roles",
      type: "CLIENT" as const,
      empty: "No Client Roles Yet",
      first: "Create First Client Role",
      submit: "Create Role",
      subject: "Role",
      question: 'Are you sure you want to delete the "Tier 3" client role? This action cannot be undone.',
      removes: "Remove it from all clients it's currently assigned to",
    },
  ])("$type roles: create, edit and delete with their texts", async (texts) => {
    await openSignedIn(page, suite.url, admin(), texts.path);
    await page.getByText(texts.empty).waitFor();
    await page.getByRole("button", { name: texts.first }).click();
    const create = page.getByRole("dialog");
    await create.getByLabel("Role Name").fill("Tier 2");
    await create.getByLabel("Description").fill("Second line");
    await create.getByRole("button", { name: texts.submit }).click();
    await page.getByText(`${texts.subject} "Tier 2" created successfully`).waitFor();
    expect(bodiesAt("/custom-roles")).toEqual([{ name: "Tier 2", description: "Second line", role_type: texts.type }]);
    const card = page.getByTestId("role-card").filter({ hasText: "Tier 2" });
    await card.getByText("Second line").waitFor();

    await card.getByRole("button", { name: "Edit role" }).click();
    const edit = page.getByRole("dialog");
    await edit.getByLabel("Role Name").fill("");
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await edit.getByText("Role name is required").waitFor();
    await edit.getByLabel("Role Name").fill("Tier 3");
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText(`${texts.subject} "Tier 3" updated successfully`).waitFor();

    await page.getByTestId("role-card").filter({ hasText: "Tier 3" }).getByRole("button", { name: "Delete role" }).click();
    const remove = page.getByRole("dialog");
    await remove.getByText(texts.question).waitFor();
    await remove.getByText(texts.removes).waitFor();
    await remove.getByRole("button", { name: "Delete Role" }).click();
    await page.getByText(`${texts.subject} "Tier 3" deleted successfully`).waitFor();
    await page.getByText(texts.empty).waitFor();
  });

  it("edits permissions: groups, select all, reset and a save of the whole map", async () => {
    const role = addCustomRole("Support Lead", "CLIENT");
    rolesBackend.rolePermissions[role.id] = {
      tickets_view: { name: "View tickets", enabled: true },
      chat_join: { name: "Join chats", enabled: false },
      hidden_flag: { enabled: false },
      tickets_close: { name: "Close tickets", enabled: false },
    };
    rolesBackend.defaults.CLIENT = {
      tickets_view: { enabled: true },
      tickets_close: { enabled: true },
      chat_join: { enabled: true },
      voice_listen: { enabled: true },
    };
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/roles");
    await page.getByRole("button", { name: "Edit Permissions" }).click();
    const editor = dialog("Edit Client Role Permissions");
    await editor.getByText('Customize which permissions are granted to clients with the "Support Lead" role.').waitFor();
    await editor.getByLabel("Close tickets").waitFor();
    expect(await editor.locator("legend").allTextContents()).toEqual(["Tickets", "Chat"]);
    expect(await editor.getByRole("button", { name: "Save Permissions" }).isDisabled()).toBe(true);

    await editor.getByRole("button", { name: "Select all client permissions" }).click();
    await page.getByText("2 client permissions selected").waitFor();
    expect(await editor.getByRole("button", { name: "Select all client permissions" }).isDisabled()).toBe(false);
    await editor.getByRole("button", { name: "Reset" }).click();
    await page.getByText("Permissions reset to original values").waitFor();
    expect(await editor.getByLabel("Join chats").isChecked()).toBe(false);

    await editor.getByLabel("Join chats").check();
    await editor.getByRole("button", { name: "Save Permissions" }).click();
    await page.getByText("Permissions updated successfully").waitFor();
    expect(bodiesAt(`/custom-roles/${role.id}/permissions`)).toEqual([
      { permissions: { tickets_view: true, chat_join: true, hidden_flag: false, tickets_close: false } },
    ]);
    await editor.waitFor({ state: "detached" });
  });

  it("reads All selected once every catalogue code is on", async () => {
    const role = addCustomRole("Full", "MEMBER");
    rolesBackend.rolePermissions[role.id] = { members_view: { name: "View members", enabled: false } };
    rolesBackend.defaults.MEMBER = { members_view: { enabled: true } };
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/member-roles");
    await page.getByRole("button", { name: "Edit Permissions" }).click();
    const editor = dialog("Edit Member Role Permissions");
    await editor.getByRole("button", { name: "Select all member permissions" }).click();
    await page.getByText("1 member permission selected").waitFor();
    const done = editor.getByRole("button", { name: "All member permissions selected" });
    expect(await done.isDisabled()).toBe(true);
  });
});

describe("audit log", () => {
  it("filters by correlation from page 1 and clears back", async () => {
    auditBackend.events = Array.from({ length: 70 }, (_, index) => makeAuditEvent(index + 1));
    auditBackend.events[45] = makeAuditEvent(46, { actor_email: null, company_identifier: null, correlation_id: "shared-action-0001" });
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/audit");
    await page.getByRole("button", { name: "Next" }).click();
    await page.getByRole("button", { name: "Next" }).click();
    await page.getByText("Page 3 of 4").waitFor();
    const row = page.getByRole("row", { name: /shared-a…/ });
    await row.getByText("system").waitFor();
    await row.getByTitle("Show all events from this action").click();
    await page.getByText("correlation: shared-action-0001").waitFor();
    await until(() => auditBackend.queries.at(-1)?.includes("correlation_id=shared-action-0001") ?? false, "the correlation query");
    expect(new URLSearchParams(auditBackend.queries.at(-1)).get("page")).toBe("1");
    await page.getByText("Page 1 of 1").waitFor();

    await page
      .getByRole("row", { name: /shared-a…/ })
      .getByTitle("View event details")
      .click();
    const details = page.getByRole("dialog");
    await details.getByText("Correlation ID").waitFor();
    await details.getByText('"ip": "10.0.0.1"', { exact: false }).waitFor();
    await page.keyboard.press("Escape");

    await page.getByRole("button", { name: "Clear" }).click();
    await until(() => !(auditBackend.queries.at(-1)?.includes("correlation_id") ?? true), "the cleared query");
    await page.getByText("Page 1 of 4").waitFor();
    expect(requestsTo("GET", "/audit/event-types").length).toBe(1);
  });
});
