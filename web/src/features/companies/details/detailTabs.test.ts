import { describe, expect, it } from "vitest";
import { companyNotificationQuery, searchForTab, tabShown, type DetailTab } from "./detailTabs";

describe("details tabs", () => {
  const access = (permissions: string[], role?: string) => ({
    hasAnyPermission: (asked: string[]) => asked.some((p) => permissions.includes(p)),
    role,
  });

  it.each<[DetailTab, string[], string | undefined, boolean]>([
    ["info", [], "CLIENT", true],
    ["surveys", ["surveys_view_responses"], "CLIENT", true],
    ["surveys", ["surveys_manage"], undefined, true],
    ["surveys", ["companies_view"], "ADMIN", false],
    ["notifications", [], "MEMBER_ADMIN", true],
    ["notifications", [], "MEMBER", true],
    ["notifications", ["surveys_manage"], "CLIENT", false],
  ])("%s with %o as %s: %s", (tab, permissions, role, shown) => {
    expect(tabShown(tab, access(permissions, role))).toBe(shown);
  });

  it.each([
    [{ companyId: 4 }, "users", { companyId: 4, tab: "users" }],
    [{ companyId: 4, tab: "users" }, "info", { companyId: 4 }],
    [{ companyId: 4, tab: "users" }, "surveys", { companyId: 4, tab: "surveys" }],
  ])("%o choosing %s goes to %o", (search, tab, expected) => {
    expect(searchForTab(search, tab)).toEqual(expected);
  });
});

describe("company notifications request", () => {
  it.each([
    [
      { page: 2, page_size: 10, sort_by: "created", sort_order: "desc", title: "outage" },
      { page: 2, page_size: 10, sort_by: "created", sort_order: "desc", search: "outage" },
    ],
    [
      { page: 1, search: "a", title: "b", filters: { type: "alert", priority: "" } },
      { page: 1, search: "a", type: "alert" },
    ],
    [
      { page: 1, type: "info", filters: { title: "x", type: "alert", created_from: "2026-01-01", created_to: "2026-01-31" } },
      { page: 1, search: "x", type: "alert", created_from: "2026-01-01", created_to: "2026-01-31" },
    ],
  ])("%o", (request, expected) => {
    const query = Object.fromEntries(Object.entries(companyNotificationQuery(7, request)).filter(([, value]) => value !== undefined));
    expect(query).toEqual({ companyId: 7, ...expected });
  });
});
