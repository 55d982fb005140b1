import { describe, expect, it } from "vitest";
import { addClientRefusal } from "./clientApi";
import { buildClientsQuery, type ClientQueryOptions } from "./clientQuery";
import { clientRoleBadge, clientRoleCell, clientRoleLabel, contactInitials, nameInitials } from "./clientRoles";
import { clientTicketsQuery } from "./ticketLooks";

const defaults = { page: 1, page_size: 20, sort_by: "join_date", sort_order: "desc" };
const table = (lastFilters = {}): ClientQueryOptions => ({ listView: false, search: "x", lastFilters, defaults });
const paging = { page: "1", page_size: "20", sort_by: "join_date", sort_order: "desc" };

describe("clients query", () => {
  it.each<[string, Record<string, string | number | { value: string }>, ClientQueryOptions, Record<string, string>]>([
    ["defaults", {}, table(), paging],
    [
      "list view sends the search only",
      { name: "a", page: 3 },
      { listView: true, search: "lee", lastFilters: { role: "CLIENT" }, defaults },
      { ...paging, page: "3", search: "lee" },
    ],
    [
      "the table sends its four filters and the join dates, nothing else",
      { name: "Ann", company: "Acme", status: "x", join_date_from: "2026-01-01", join_date_to: "2026-01-31" },
      table(),
      { ...paging, name: "Ann", company: "Acme", join_date_after: "2026-01-01", join_date_before: "2026-01-31" },
    ],
    [
      "reported filters fill in, the request overrides",
      { role: "CLIENT_ADMIN" },
      table({ role: "CLIENT", email: "a@x" }),
      { ...paging, role: "CLIENT_ADMIN", email: "a@x" },
    ],
    [
      "an object sends its value, an empty request value clears",
      { role: { value: "CUSTOM_Ops" }, email: "" },
      table({ email: "old@x" }),
      { ...paging, role: "CUSTOM_Ops" },
    ],
  ])("%s", (_name, request, options, expected) => {
    expect(buildClientsQuery(request, options)).toEqual(expected);
  });
});

describe("client texts", () => {
  it.each([
    ["CLIENT_ADMIN", "Admin", "Client Admin", "Client Admin"],
    ["CLIENT", "Client", "Client", "Client"],
    ["CUSTOM_Billing", "Billing", "CUSTOM_Billing", "Billing"],
    ["GUEST", "Client", "GUEST", "Guest"],
  ])("%s", (role, cell, badge, label) => {
    expect([clientRoleCell(role), clientRoleBadge(role), clientRoleLabel(role)]).toEqual([cell, badge, label]);
  });

  it.each([
    ["Mary Ann Lee", "MA"],
    ["cher", "CH"],
    ["  ", ""],
  ])("initials of %j", (name, initials) => {
    expect(nameInitials(name)).toBe(initials);
  });

  it("contact initials fall back to the first name's first two letters", () => {
    expect([contactInitials("jo", "smith"), contactInitials("jordan")]).toEqual(["JS", "JO"]);
  });
});

describe("adding a client", () => {
  it.each([
    [{ success: false, message: "Contact already linked" }, "Contact already linked"],
    [{ success: false }, "Failed to add client"],
    [{ success: true }, null],
    [{ id: 4 }, null],
    ["", null],
    [null, null],
  ])("answer %j", (body, refusal) => {
    expect(addClientRefusal(body)).toBe(refusal);
  });
});

describe("client tickets query", () => {
  it.each<[string, Record<string, string | number | undefined>, "all" | "open" | "closed", string, Record<string, string | number>]>([
    ["defaults", {}, "all", "", { page: 1, page_size: 20, sort_by: "last_updated_utc", sort_order: "desc" }],
    [
      "open tickets with a search and the table's sort",
      { page: 1, page_size: 50, sort_by: "id", sort_order: "asc", status: "" },
      "open",
      "printer",
      { page: 1, page_size: 50, sort_by: "id", sort_order: "asc", search: "printer", closed_flag: "false" },
    ],
    [
      "closed tickets",
      { page: 1, summary: "vpn", priority: "High" },
      "closed",
      "",
      { page: 1, page_size: 20, sort_by: "last_updated_utc", sort_order: "desc", summary: "vpn", priority: "High", closed_flag: "true" },
    ],
  ])("%s", (_name, request, filter, search, expected) => {
    expect(clientTicketsQuery(request, filter, search)).toEqual(expected);
  });
});
