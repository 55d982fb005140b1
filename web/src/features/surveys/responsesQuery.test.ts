import { describe, expect, it } from "vitest";
import { indexOfRow, placeOfIndex, toResponsesQuery } from "./responsesQuery";

describe("responses query", () => {
  it.each([
    { name: "defaults", query: {}, scope: {}, role: undefined, expected: { page: 1, page_size: 10 } },
    {
      name: "sort by name",
      query: { sort_by: "name", sort_order: "asc" as const },
      scope: {},
      role: "client",
      expected: { sort_by: "first_name", respondent_role: "client" },
    },
    { name: "sort by company", query: { sort_by: "company" }, scope: {}, role: undefined, expected: { sort_by: "company__name" } },
    { name: "sort by score", query: { sort_by: "score" }, scope: {}, role: undefined, expected: { sort_by: "overall_score" } },
    { name: "sort by ticket", query: { sort_by: "ticket" }, scope: {}, role: undefined, expected: { sort_by: "ticket_number" } },
    { name: "a key left alone", query: { sort_by: "submitted_at" }, scope: {}, role: undefined, expected: { sort_by: "submitted_at" } },
    {
      name: "the scope's email over the filter",
      query: { email: "typed@x.test", page: 2, page_size: 20 },
      scope: { email: "scope@x.test", company_id: 4, user_id: 9, survey_template_id: 3 },
      role: "tech",
      expected: {
        email: "scope@x.test",
        company_id: 4,
        user_id: 9,
        survey_template_id: 3,
        respondent_role: "tech",
        page: 2,
        page_size: 20,
      },
    },
  ])("$name", ({ query, scope, role, expected }) => {
    expect(toResponsesQuery(query, scope, role)).toMatchObject(expected);
  });
});

describe("response index", () => {
  it.each([
    { page: 1, size: 20, position: 0, index: 0 },
    { page: 3, size: 20, position: 4, index: 44 },
  ])("row $position of page $page ($size a page) is $index", ({ page, size, position, index }) => {
    expect(indexOfRow(page, size, position)).toBe(index);
  });

  it.each([
    { index: 0, size: 20, place: { page: 1, position: 0 } },
    { index: 19, size: 20, place: { page: 1, position: 19 } },
    { index: 20, size: 20, place: { page: 2, position: 0 } },
    { index: 44, size: 20, place: { page: 3, position: 4 } },
    { index: 12, size: undefined, place: { page: 2, position: 2 } },
  ])("index $index with $size a page", ({ index, size, place }) => {
    expect(placeOfIndex(index, size)).toEqual(place);
  });
});
