import { describe, expect, it } from "vitest";
import { accessChanged, pickableMembers, withAddress } from "./accessRules";

describe("AI access rules", () => {
  it.each([
    [[], "  Ops@Example.COM ", ["ops@example.com"]],
    [["ops@example.com"], "OPS@example.com", ["ops@example.com"]],
    [["a@x.io"], "   ", ["a@x.io"]],
  ])("adding %j to %j", (list, email, result) => {
    expect(withAddress(list, email)).toEqual(result);
  });

  it.each([
    ["whitelist", ["b@x.io", "a@x.io"], false],
    ["all", ["a@x.io", "b@x.io"], true],
    ["whitelist", ["a@x.io"], true],
    ["whitelist", ["a@x.io", "c@x.io"], true],
  ] as const)("mode %s with %j changed: %s", (mode, list, changed) => {
    expect(accessChanged(mode, [...list], { mode: "whitelist", whitelist: ["a@x.io", "b@x.io"] })).toBe(changed);
  });

  it("offers members by name or address, leaving out listed ones", () => {
    const members = [
      { id: 1, name: "Avery Stone", email: "Avery@x.io" },
      { id: 2, name: "Blake Moss", email: "blake@x.io" },
      { id: 3, name: "Casey Stone", email: "casey@x.io" },
    ];
    expect(pickableMembers(members, ["avery@x.io"], "STONE").map((member) => member.id)).toEqual([3]);
    expect(pickableMembers(members, [], "blake@").map((member) => member.id)).toEqual([2]);
  });
});
