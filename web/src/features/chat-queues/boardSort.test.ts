import { describe, expect, it } from "vitest";
import { sortRows } from "./boardSort";

const rows = [
  { board_name: "Service", id: 2 },
  { board_name: "Alerts", id: 3 },
  { board_name: "Projects", id: 1 },
];

describe("board rows sorted in the page", () => {
  it.each([
    ["board_name", "asc", ["Alerts", "Projects", "Service"]],
    ["board_name", "desc", ["Service", "Projects", "Alerts"]],
    ["id", "asc", ["Service", "Alerts", "Projects"]],
    [undefined, "asc", ["Service", "Alerts", "Projects"]],
  ] as const)("by %s %s", (key, order, names) => {
    expect(sortRows(rows, key, order).map((row) => row.board_name)).toEqual(names);
  });
});
