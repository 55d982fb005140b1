import { describe, expect, it } from "vitest";
import { readTimeFilter } from "./timeFilter";

describe("the stored time filter", () => {
  it.each([
    [null, "48h"],
    ["7d", "7d"],
    ["all", "all"],
    ["90d", "48h"],
  ])("%s reads as %s", (stored, filter) => {
    if (stored === null) localStorage.removeItem("chatTimeFilter");
    else localStorage.setItem("chatTimeFilter", stored);
    expect(readTimeFilter()).toBe(filter);
  });
});
