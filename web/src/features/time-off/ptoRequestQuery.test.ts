import { describe, expect, it } from "vitest";
import { toPtoListQuery } from "./ptoRequestQuery";

describe("request list query", () => {
  it.each([
    {
      name: "an empty query",
      query: {},
      expected: { page: 1, pageSize: 20, sortBy: "start_date_time", sortOrder: "desc" },
    },
    {
      name: "the table's sort, filters and range",
      query: {
        page: 3,
        page_size: 50,
        sort_by: "userName",
        sort_order: "asc",
        status: "approved",
        type: "vacation",
        isBonus: "false",
        startDateTime_from: "2026-06-01",
        startDateTime_to: "2026-06-30",
        userName: "rob",
      },
      expected: {
        page: 3,
        pageSize: 50,
        sortBy: "user_name",
        sortOrder: "asc",
        status: "approved",
        type: "vacation",
        isBonus: false,
        startAfter: "2026-06-01",
        startBefore: "2026-06-30",
        search: "rob",
      },
    },
    { name: "the narrow list's page size", query: { page: 2, pageSize: 20 }, expected: { page: 2, pageSize: 20 } },
    { name: "a bonus filter given as true", query: { isBonus: true }, expected: { isBonus: true } },
    { name: "a bonus filter given as text", query: { isBonus: "true" }, expected: { isBonus: true } },
    { name: "a cleared filter", query: { status: "", isBonus: "" }, expected: { status: undefined, isBonus: undefined } },
    { name: "a column key left as it is", query: { sort_by: "created_at" }, expected: { sortBy: "created_at" } },
    { name: "the end column", query: { sort_by: "endDateTime" }, expected: { sortBy: "end_date_time" } },
    { name: "the request's search over the employee filter", query: { search: "ann", userName: "rob" }, expected: { search: "ann" } },
  ])("$name", ({ query, expected }) => {
    expect(toPtoListQuery(query)).toMatchObject(expected);
  });

  it("takes the narrow search text first", () => {
    expect(toPtoListQuery({ search: "ann" }, "zoe").search).toBe("zoe");
  });
});
