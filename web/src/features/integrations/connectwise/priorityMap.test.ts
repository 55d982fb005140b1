import { describe, expect, it } from "vitest";
import { preferencesOf } from "./boardPreferenceTypes";
import { mappedPriority, withMapping } from "./priorityMap";

describe("priority map", () => {
  it("shows an unmapped priority as Standard and stores only chosen ones", () => {
    const map = { "1": "Critical" };
    expect(mappedPriority(map, 1)).toBe("Critical");
    expect(mappedPriority(map, 2)).toBe("Standard");
    expect(withMapping(map, 3, "Routine")).toEqual({ "1": "Critical", "3": "Routine" });
  });

  it("reads missing preference members as empty", () => {
    expect(preferencesOf(null)).toEqual({ default_board: null, visible_boards: [], priority_map: {} });
    expect(preferencesOf({ default_board: 4 })).toEqual({ default_board: 4, visible_boards: [], priority_map: {} });
  });
});
