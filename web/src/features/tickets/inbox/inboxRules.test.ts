import { describe, expect, it } from "vitest";
import { activeFilters, clearAllFiltersSearch, hasFilterKeys, parseInboxSearch, switchModeSearch, type InboxSearch } from "./inboxAddress";
import { inboxLayout } from "./inboxLayout";
import { hiddenColumns, nextTableSort } from "./tableSort";

describe("inbox layout", () => {
  it.each([
    // window, mobile, sidebar open → available, mode, details, table allowed
    [1150, false, true, 894, "condensed", "panel", true],
    [1440, false, true, 1184, "full", "panel", true],
    [900, false, false, 852, "condensed", "panel", true],
    [800, false, true, 544, "condensed", "dialog", false],
    [700, true, true, 700, "condensed", "panel", false],
    [1016, false, false, 968, "full", "panel", true],
  ] as const)("%i px, mobile %s, sidebar open %s", (width, mobile, open, available, mode, details, table) => {
    expect(inboxLayout(width, mobile, open)).toEqual({ availableWidth: available, mode, detailsDisplay: details, tableAllowed: table });
  });
});

describe("inbox address", () => {
  const full: InboxSearch = {
    ticketId: "7",
    page: 3,
    search: "printer",
    summary: "jam",
    closed_flag: "false",
    sort_by: "id",
    sort_order: "asc",
    priority: "Critical",
    entered_date_from: "2026-01-01",
    entered_date_to: "2026-01-31",
  };

  it("switching to the table carries only its keys and drops the ticket", () => {
    expect(switchModeSearch(full, true)).toEqual({
      page: 3,
      summary: "jam",
      closed_flag: "false",
      sort_by: "id",
      sort_order: "asc",
      priority: "Critical",
      view: "table",
    });
  });

  it("switching to the list keeps the ticket", () => {
    expect(switchModeSearch({ ...full, view: "table" }, false)).toMatchObject({ ticketId: "7", view: "list" });
  });

  it("clearing all filters keeps ticket, view, tab and search with page 1", () => {
    expect(clearAllFiltersSearch({ ...full, view: "list" })).toEqual({
      ticketId: "7",
      page: 1,
      view: "list",
      closed_flag: "false",
      search: "printer",
    });
  });

  it.each<[string, InboxSearch, number, boolean]>([
    ["nothing set", { search: "x", closed_flag: "true" }, 0, false],
    ["summary, id and priority", { summary: "a", id: "1", priority: "P" }, 3, true],
    ["a full created range counts once", { entered_date_from: "2026-01-01", entered_date_to: "2026-01-02" }, 1, true],
    ["a half range shows the button but counts nothing", { last_updated_from: "2026-01-01" }, 0, true],
    [
      "all five and both ranges",
      { ...full, id: "1", status: "New", contact_name: "Dana", last_updated_from: "a", last_updated_to: "b" },
      7,
      true,
    ],
  ])("active filters: %s", (_name, search, count, shown) => {
    expect(activeFilters(search)).toHaveLength(count);
    expect(hasFilterKeys(search)).toBe(shown);
  });

  it("removing the created range names both its keys", () => {
    expect(activeFilters(full).find((filter) => filter.label === "Created:")).toEqual({
      label: "Created:",
      value: "2026-01-01 to 2026-01-31",
      keys: ["entered_date_from", "entered_date_to"],
    });
  });

  it("reads page as a number, default 1, and passes the rest through as text", () => {
    expect(parseInboxSearch({ page: "x", ticketId: 12, closed_flag: "maybe", sort_order: "up" })).toEqual({ page: 1, ticketId: "12" });
    expect(parseInboxSearch({ page: "4", closed_flag: "true" })).toEqual({ page: 4, closed_flag: "true" });
  });
});

describe("table", () => {
  it("cycles a column's sort: ascending, descending, default", () => {
    let search: InboxSearch = {};
    const orders: unknown[] = [];
    for (let click = 0; click < 3; click++) {
      search = { ...search, ...nextTableSort(search, "priority") };
      orders.push([search.sort_by, search.sort_order]);
    }
    expect(orders).toEqual([
      ["priority", "asc"],
      ["priority", "desc"],
      [undefined, undefined],
    ]);
  });

  it.each([
    [1200, []],
    [999, ["created"]],
    [899, ["created", "status"]],
    [799, ["created", "status", "id"]],
  ])("at %i px hides %j", (width, hidden) => {
    expect([...hiddenColumns(width)]).toEqual(hidden);
  });
});
