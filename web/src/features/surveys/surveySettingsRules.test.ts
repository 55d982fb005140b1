import { describe, expect, it } from "vitest";
import { pageLocally } from "./clientPaging";
import { linkPath, statusBoxHeight } from "./triggerGeometry";

const surveys = [
  { name: "Onboarding check", respondent_role: "tech", created_at: "2026-01-03" },
  { name: "ONBoard tech", respondent_role: "tech", created_at: "2026-01-01" },
  { name: "Onboarding client", respondent_role: "client", created_at: "2026-01-02" },
  { name: "Post ticket", respondent_role: "tech", created_at: "2026-01-04" },
];

describe("survey paging in the page", () => {
  it("keeps tech surveys whose name holds onb in any case, and counts only those", () => {
    const answer = pageLocally(surveys, {
      name: "onb",
      respondent_role: "tech",
      sort_by: "name",
      sort_order: "asc",
      page: 1,
      page_size: 10,
    });
    expect(answer.items.map((row) => row.name)).toEqual(["ONBoard tech", "Onboarding check"]);
    expect([answer.total, answer.total_pages]).toEqual([2, 1]);
  });

  it.each([
    {
      query: { sort_by: "created_at", sort_order: "desc" as const, page: 1, page_size: 3 },
      names: ["Post ticket", "Onboarding check", "Onboarding client"],
      pages: 2,
    },
    { query: { sort_by: "created_at", sort_order: "desc" as const, page: 2, page_size: 3 }, names: ["ONBoard tech"], pages: 2 },
    { query: {}, names: surveys.map((row) => row.name), pages: 1 },
    { query: { name: "zzz" }, names: [], pages: 1 },
  ])("cuts $query", ({ query, names, pages }) => {
    const answer = pageLocally(surveys, query);
    expect(answer.items.map((row) => row.name)).toEqual(names);
    expect(answer.total_pages).toBe(pages);
  });
});

describe("trigger diagram", () => {
  it.each([
    { boards: 1, height: 48 },
    { boards: 2, height: 100 },
    { boards: 3, height: 152 },
  ])("$boards boards make a $height px status box", ({ boards, height }) => {
    expect(statusBoxHeight(boards)).toBe(height);
  });

  it("moves both control points half the horizontal distance", () => {
    const from = { left: 0, top: 0, width: 100, height: 40 };
    const to = { left: 300, top: 100, width: 100, height: 48 };
    expect(linkPath(from, to)).toBe("M 100 20 C 200 20, 200 124, 300 124");
  });
});
