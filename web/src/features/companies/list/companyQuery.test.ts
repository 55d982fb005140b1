import { describe, expect, it } from "vitest";
import { companyListQuery, creationRange, filterByCreation, type ListState } from "./companyQuery";

const wide: ListState = { page: 3, pageSize: 20, sortBy: "name", sortOrder: "asc", filters: {}, narrowSearch: null };
const narrow: ListState = { ...wide, narrowSearch: "acme" };

describe("companies query", () => {
  it.each<[string, Record<string, unknown>, ListState, Record<string, string | number>]>([
    ["the page's own state", {}, wide, { page: 3, page_size: 20, sort_by: "name", sort_order: "asc" }],
    [
      "the view's request first",
      { page: 1, page_size: 50, sort_by: "created", sort_order: "desc" },
      wide,
      { page: 1, page_size: 50, sort_by: "created", sort_order: "desc" },
    ],
    [
      "the narrow search",
      { page: 1, page_size: 20 },
      narrow,
      { page: 1, page_size: 20, search: "acme", sort_by: "name", sort_order: "asc" },
    ],
    [
      "the request's search over the narrow one",
      { search: "globex" },
      narrow,
      { page: 3, page_size: 20, search: "globex", sort_by: "name", sort_order: "asc" },
    ],
    [
      "no narrow search in the table",
      { page: 1 },
      { ...wide, narrowSearch: null },
      { page: 1, page_size: 20, sort_by: "name", sort_order: "asc" },
    ],
    [
      "reported filters, overridden by the request",
      { page: 1, name: "ac", city: "" },
      { ...wide, filters: { name: "old", city: "Austin", identifier: "AC1" } },
      { page: 1, page_size: 20, sort_by: "name", sort_order: "asc", name: "ac", identifier: "AC1" },
    ],
    [
      "other keys pass, the creation range never",
      { page: 1, created_from: "2026-01-01", created_to: "2026-02-01", created: "x", region: "west", empty: "" },
      { ...wide, filters: { created_from: "2026-01-01", tier: "gold" } },
      { page: 1, page_size: 20, sort_by: "name", sort_order: "asc", tier: "gold", region: "west" },
    ],
  ])("%s", (_, request, state, expected) => {
    const query = companyListQuery(request, state);
    expect(query).toEqual(expected);
    expect(Object.keys(query).slice(0, 2)).toEqual(["page", "page_size"]);
  });
});

describe("creation range", () => {
  const company = (id: number, created: string) => ({ id, created });
  const fetched = {
    items: [
      company(1, "2026-03-01T00:00:00Z"),
      company(2, "2026-03-05T13:00:00Z"),
      company(3, "2026-03-06T00:00:00Z"),
      company(4, "2026-02-28T23:59:00Z"),
    ],
    total: 90,
    page: 2,
    total_pages: 5,
  };

  it.each([
    [{ created_from: "2026-03-01", created_to: "2026-03-05" }, [1, 2]],
    [{ created: { from: "2026-03-05", to: "2026-03-06" } }, [2, 3]],
    [{ created_from: "2026-03-02" }, [2, 3]],
    [{ created_to: "2026-02-28" }, [4]],
  ])("%o keeps %o", (request, ids) => {
    const answer = filterByCreation(fetched, creationRange(request), 20);
    expect(answer.items.map((item) => item.id)).toEqual(ids);
    expect(answer).toMatchObject({ total: ids.length, page: 1, total_pages: 1 });
  });

  it("cuts to the page size and counts pages from what it kept", () => {
    const answer = filterByCreation(fetched, { from: "2026-01-01" }, 3);
    expect(answer.items).toHaveLength(3);
    expect(answer).toMatchObject({ total: 4, page: 1, total_pages: 2 });
  });

  it("answers the back end's page without a range", () => {
    expect(creationRange({ name: "x", created_from: "" })).toBeNull();
    expect(filterByCreation(fetched, null, 20)).toBe(fetched);
  });
});
