import { describe, expect, it } from "vitest";
import { buildPeopleQuery, type QueryInput } from "./peopleQuery";

const defaults = { page: 1, page_size: 20, sort_by: "join_date", sort_order: "desc" };
const table = (lastFilters: QueryInput = {}) => ({ listView: false, search: "ignored", lastFilters, defaults });

describe("people list query", () => {
  it.each<
    [
      string,
      QueryInput,
      ReturnType<typeof table> | { listView: true; search: string; lastFilters: QueryInput; defaults: typeof defaults },
      Record<string, string>,
    ]
  >([
    ["defaults fill the paging keys", {}, table(), { page: "1", page_size: "20", sort_by: "join_date", sort_order: "desc" }],
    [
      "the list view sends only the search",
      { page: 2, page_size: 50, name: "x", role: "MEMBER" },
      { listView: true, search: "ann", lastFilters: { email: "e" }, defaults },
      { page: "2", page_size: "50", sort_by: "join_date", sort_order: "desc", search: "ann" },
    ],
    [
      "the list view leaves out an empty search",
      {},
      { listView: true, search: "", lastFilters: {}, defaults },
      { page: "1", page_size: "20", sort_by: "join_date", sort_order: "desc" },
    ],
    [
      "the date range becomes after and before; range keys are not passed on",
      { join_date_from: "2026-01-01", join_date_to: "2026-02-01", join_date: "2026-03-01" },
      table(),
      {
        page: "1",
        page_size: "20",
        sort_by: "join_date",
        sort_order: "desc",
        join_date_after: "2026-01-01",
        join_date_before: "2026-02-01",
      },
    ],
    [
      "object values send their value; empty values are dropped",
      { name: "Ann", email: "", role: { value: "CUSTOM_Ops" }, company: { value: "" } },
      table(),
      { page: "1", page_size: "20", sort_by: "join_date", sort_order: "desc", name: "Ann", role: "CUSTOM_Ops" },
    ],
    [
      "last reported filters fill keys the request lacks, with the same exceptions",
      { role: "MEMBER" },
      table({ role: "MEMBER_ADMIN", status: "active", name: "old", join_date_from: "2020-01-01", page: 9 }),
      { page: "1", page_size: "20", sort_by: "join_date", sort_order: "desc", role: "MEMBER", status: "active" },
    ],
  ])("%s", (_name, request, options, expected) => {
    expect(buildPeopleQuery(request, options)).toEqual(expected);
  });
});
