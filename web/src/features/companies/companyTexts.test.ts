import { describe, expect, it } from "vitest";
import { clientScoreText, companyAddress, psaAddress, surveyScoreText } from "./companyTexts";

describe("PSA address", () => {
  it.each([
    [
      { addressLine1: "1 Main St", addressLine2: "Suite 4", city: "Austin", state: "TX", zip: "78701" },
      "1 Main St, Suite 4, Austin, TX 78701",
    ],
    [{ addressLine1: "1 Main St", city: "Austin", state: "TX" }, "1 Main St, Austin, TX"],
    [{ city: "Austin", zip: "78701" }, "Austin 78701"],
    [{ state: "TX", zip: "78701" }, "TX 78701"],
    [{}, ""],
  ])("%o reads %s", (fields, expected) => {
    expect(psaAddress({ id: 1, ...fields })).toBe(expected);
  });
});

describe("company address", () => {
  it.each([
    [{ address_line1: "1 Main St", city: "Austin", state_identifier: "TX", zip: "78701" }, "1 Main St, Austin, TX 78701"],
    [{ address_line1: "1 Main St", address_line2: "Floor 2" }, "1 Main St, Floor 2"],
    [{ city: "Austin" }, "Austin"],
    [{ state_identifier: "TX", zip: "78701" }, "TX 78701"],
    [{}, ""],
  ])("%o reads %s", (fields, expected) => {
    expect(companyAddress(fields)).toBe(expected);
  });
});

describe("score texts", () => {
  it.each([
    [4.25, 12, "4.3 / 5 (12)"],
    [4, 1, "4.0 / 5 (1)"],
    [4.5, 0, null],
    [null, 3, null],
  ])("list cell for score %s with %s responses", (score, responses, expected) => {
    expect(clientScoreText(score, responses)).toBe(expected);
  });

  it.each([
    [4.25, 1, "4.3 / 5 (1 response)"],
    [3, 1200, `3.0 / 5 (${(1200).toLocaleString()} responses)`],
    [null, 5, "5 responses"],
    [4, 0, "0 responses"],
  ])("details line for score %s with %s responses", (overall, responses, expected) => {
    expect(surveyScoreText(overall, responses)).toBe(expected);
  });
});
