import { describe, expect, it } from "vitest";
import { agreementTypesToSave, idOrNull, readAgreementTypes } from "./agreementTypes";

describe("agreement types", () => {
  it.each([
    [
      ["3", 4, "x", "", null, "7.5", "Infinity"],
      [3, 4, 7.5],
    ],
    [null, []],
    [[], []],
  ])("reads %j as %j", (stored, ids) => {
    expect(readAgreementTypes(stored as unknown[] | null)).toEqual(ids);
  });

  it("saves ids as texts and empty choices as null", () => {
    expect(agreementTypesToSave([3, 12])).toEqual(["3", "12"]);
    expect(idOrNull("")).toBeNull();
    expect(idOrNull("15")).toBe(15);
  });
});
