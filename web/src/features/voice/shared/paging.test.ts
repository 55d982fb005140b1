import { describe, expect, it } from "vitest";
import type { TableQuery } from "@/components/data/tableTypes";
import { listPaging, tablePaging } from "./paging";
import { queryText } from "./queryText";

describe("paging", () => {
  it.each<[string, TableQuery, string]>([
    [
      "keeps the table's own sort",
      { page: 2, page_size: 25, sort_by: "name", sort_order: "asc" },
      "?page=2&page_size=25&sort_by=name&sort_order=asc",
    ],
    ["falls back to the default sort", { page: 1, page_size: 10 } as TableQuery, "?page=1&page_size=10&sort_by=start_time&sort_order=desc"],
  ])("table %s", (_name, query, expected) => {
    expect(queryText({ ...tablePaging(query, ["start_time", "desc"]), search: undefined })).toBe(expected);
  });

  it("a narrow list asks for its page in the default sort", () => {
    expect(queryText(listPaging({ page: 3, pageSize: 20 }, ["agent_id", "asc"]))).toBe(
      "?page=3&page_size=20&sort_by=agent_id&sort_order=asc",
    );
  });
});
