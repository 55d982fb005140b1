import { describe, expect, it } from "vitest";
import { pageNumbers } from "./pageNumbers";

describe("page numbers", () => {
  it.each([
    [1, 0, []],
    [2, 5, [1, 2, 3, 4, 5]],
    [1, 12, [1, 2, 3, 4, "...", 12]],
    [3, 12, [1, 2, 3, 4, "...", 12]],
    [4, 12, [1, "...", 3, 4, 5, "...", 12]],
    [6, 12, [1, "...", 5, 6, 7, "...", 12]],
    [10, 12, [1, "...", 9, 10, 11, 12]],
    [11, 12, [1, "...", 9, 10, 11, 12]],
    [12, 12, [1, "...", 9, 10, 11, 12]],
    [3, 6, [1, 2, 3, 4, "...", 6]],
  ])("page %i of %i", (page, total, expected) => {
    expect(pageNumbers(page, total)).toEqual(expected);
  });
});
