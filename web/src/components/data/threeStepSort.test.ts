import { describe, expect, it } from "vitest";
import { nextThreeStepSort, type ThreeStepSort } from "./threeStepSort";

describe("three-step sort", () => {
  it.each<[ThreeStepSort, string, ThreeStepSort]>([
    [{ sortBy: null, sortOrder: "asc" }, "name", { sortBy: "name", sortOrder: "asc" }],
    [{ sortBy: "name", sortOrder: "asc" }, "name", { sortBy: "name", sortOrder: "desc" }],
    [{ sortBy: "name", sortOrder: "desc" }, "name", { sortBy: null, sortOrder: "asc" }],
    [{ sortBy: "name", sortOrder: "desc" }, "id", { sortBy: "id", sortOrder: "asc" }],
  ])("%j clicked on %s", (current, column, next) => {
    expect(nextThreeStepSort(current, column)).toEqual(next);
  });
});
