import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeMember, membersBackend } from "@/testing/fakeBackend/members";
import { addCustomRole, rolesBackend } from "@/testing/fakeBackend/roles";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { tokenExpiringIn } from "@/testing/jwt";
import { useBrowserSuite } from "./browserSuite";
import { bodiesAt, openSignedIn, requestsTo, until } from "./signedInPage";
import { installStubbedHost, storedCredentials } from "./stubbedHost";

const suite = useBrowserSuite();
let page: Page;
const admin = () => makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, "members_impersonate"]);

beforeEach(async () => {
  resetFakeBackend();
  membersBackend.members = [makeMember(1, "Mary Ann Lee", { role: "MEMBER_ADMIN" }), makeMember(2, "Theo Park")];
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

const dialog = (title: string) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title }) });

async function impersonateTheo() {
  await page
    .getByRole("row", { name: /Theo Park/ })
    .getByRole("button", { name: "Impersonate user" })
    .click();
  const confirm = dialog("Confirm User Impersonation");
  await confirm
    .getByText(
      "You are about to impersonate Theo Park. This will give you access to their account and permissions. All actions will be logged.",
    )
    .waitFor();
  for (const note of ["You will be acting as this user", "All actions will be tracked and audited", "Use this feature responsibly"]) {
    await confirm.getByText(note).waitFor();
  }
  await confirm.getByRole("button", { name: "Yes, Impersonate User" }).click();
  await page.waitForURL(suite.url("/dashboard/support"));
  await page.getByText("Impersonating User").waitFor();
}

const impersonatedCalls = () =>
  fakeBackend.requests.filter((entry) => entry.path === "/user/impersonation-status" && entry.headers.authorization?.startsWith("Bearer "));

describe("impersonation", () => {
  it("in a browser keeps the tokens in localStorage and loads the support page as the user", async () => {
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/members");
    await impersonateTheo();
    expect(bodiesAt("/impersonate/member-2")).toEqual([null]);
    const stored = await page.evaluate(() =>
      ["impersonation_access_token", "impersonation_refresh_token", "impersonation_start_path"].map((key) => localStorage.getItem(key)),
    );
    expect(stored[0]).toMatch(/^ey/);
    expect(stored.slice(1)).toEqual(["imp-refresh-token", "/dashboard/admin/members"]);
    await until(() => impersonatedCalls().length > 0, "an impersonated request");
    expect(impersonatedCalls()[0]!.headers.authorization).toBe(`Bearer ${stored[0]}`);
  });

  it("inside the desktop host keeps the tokens in the credential store and removes them on return", async () => {
    const user = admin();
    await installStubbedHost(page, { "access_token.quorvelant": tokenExpiringIn(3600), "refresh_token.quorvelant": "own-refresh" });
    await openSignedIn(page, suite.url, user, "/dashboard/admin/members");
    await impersonateTheo();
    const credentials = await storedCredentials(page);
    expect(credentials["impersonation_refresh_token.quorvelant"]).toBe("imp-refresh-token");
    expect(credentials["impersonation_access_token.quorvelant"]).toMatch(/^ey/);
    expect(
      await page.evaluate(() => [localStorage.getItem("impersonation_access_token"), localStorage.getItem("impersonation_refresh_token")]),
    ).toEqual([null, null]);
    await until(() => impersonatedCalls().length > 0, "an impersonated request");
    expect(impersonatedCalls()[0]!.headers.authorization).toBe(`Bearer ${credentials["impersonation_access_token.quorvelant"]}`);

    await page.getByRole("button", { name: "Return to My Account" }).click();
    await page.getByText("Impersonating User").waitFor({ state: "detached" });
    const after = await storedCredentials(page);
    expect(Object.keys(after).filter((key) => key.startsWith("impersonation"))).toEqual([]);
    expect(after["refresh_token.quorvelant"]).toBe("own-refresh");
  });
});

describe("member role editor", () => {
  beforeEach(() => {
    const ops = addCustomRole("Night Shift", "MEMBER", { description: "Covers the overnight queue and the weekend on-call rota" });
    rolesBackend.byUserType = {
      MEMBER_ADMIN: { members_view: { name: "View members", enabled: true }, audit_view: { name: "Audit", enabled: false } },
      MEMBER: {},
      [`CUSTOM_${ops.name}`]: { support_chat_view: { enabled: true } },
    };
  });

  it("switches a built-in role sending only the role and e-mail, never re-split names", async () => {
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/member/member-1?tab=roles");
    await page.getByText("Role Permissions:").waitFor();
    await page.getByText("Members View").waitFor();
    expect(await page.getByText("Audit View").count()).toBe(0);
    await page.getByText("Covers the overnight queue and the weeke...").waitFor();
    await page.getByRole("button", { name: /^Member Basic access rights/ }).click();
    await page.getByText("No permissions found for this role").waitFor();
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("User role updated successfully").waitFor();
    expect(bodiesAt("/members/member-1")).toEqual([{ user_type: "MEMBER", email: "mary@helpdesk.test" }]);
    expect(requestsTo("GET", "/members/member-1").length).toBe(2);
  });

  it("moves a custom-role member to a built-in role by removing the custom assignment first", async () => {
    const ops = rolesBackend.roles[0]!;
    membersBackend.members[1]!.custom_role = ops.name;
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/member/member-2?tab=roles");
    await page.getByText("Support Chat View").waitFor();
    await page.getByRole("button", { name: /^Member Admin/ }).click();
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("User role updated successfully").waitFor();
    const order = fakeBackend.requests.filter((entry) => entry.method !== "GET").map((entry) => `${entry.method} ${entry.path}`);
    expect(order).toEqual([`DELETE /custom-roles/users/member-2/assignments/${ops.id}`, "PATCH /members/member-2"]);
  });

  it("assigns a custom role without touching the member record", async () => {
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/member/member-2?tab=roles");
    await page.getByRole("button", { name: /^Night Shift/ }).click();
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("Custom role assigned successfully").waitFor();
    expect(bodiesAt("/custom-roles/users/member-2/assignments")).toEqual([{ custom_role_id: rolesBackend.roles[0]!.id }]);
    expect(bodiesAt("/members/member-2")).toEqual([]);
  });

  it("shows User Info for a roles tab without the roles permission", async () => {
    const limited = makeUser("MEMBER_ADMIN", ["members_view"]);
    await openSignedIn(page, suite.url, limited, "/dashboard/admin/member/member-1?tab=roles");
    await page.getByText("Profile Information").waitFor();
    expect(await page.getByRole("tab", { name: "Roles & Permissions" }).count()).toBe(0);
    await page.getByText("Member Admin").first().waitFor();
  });
});

describe("members list", () => {
  it("sends the table's filters, then only the search in the narrow list view", async () => {
    membersBackend.members.push(makeMember(3, "", { email: "noname@helpdesk.test", first_name: "", last_name: "" } as never));
    await openSignedIn(page, suite.url, admin(), "/dashboard/admin/members");
    await page.getByRole("row", { name: /Mary Ann Lee/ }).waitFor();
    expect(new URLSearchParams(membersBackend.queries[0]).toString()).toBe("page=1&page_size=20&sort_by=join_date&sort_order=desc");
    await page.getByLabel("Filter Role").selectOption("MEMBER_ADMIN");
    await until(() => membersBackend.queries.some((query) => query.includes("role=MEMBER_ADMIN")), "the role filter");

    await page
      .getByRole("row", { name: /noname@helpdesk.test/ })
      .getByRole("button", { name: "Impersonate user" })
      .click();
    await dialog("Confirm User Impersonation").getByText("You are about to impersonate noname@helpdesk.test.", { exact: false }).waitFor();
    await page.keyboard.press("Escape");

    await page.setViewportSize({ width: 600, height: 800 });
    await page.getByPlaceholder("Search members...").fill("theo");
    await until(() => membersBackend.queries.at(-1)?.includes("search=theo") ?? false, "the list search");
    expect(Object.fromEntries(new URLSearchParams(membersBackend.queries.at(-1)))).toEqual({
      page: "1",
      page_size: "50",
      sort_by: "join_date",
      sort_order: "desc",
      search: "theo",
    });
    await page.getByText("Theo Park").click();
    await page.waitForURL(suite.url("/dashboard/admin/member/member-2"));
    await page.getByText("Profile Information").waitFor();
  });
});
