import { describe, expect, it } from "vitest";
import { memberRoleBadge, memberRoleCell } from "./memberRoles";

describe("member role texts", () => {
  it.each([
    ["MEMBER_ADMIN", "Admin"],
    ["MEMBER", "Member"],
    ["CUSTOM_Night Shift", "Night Shift"],
    ["ADMIN", "Member"],
  ])("list cell of %s", (role, text) => {
    expect(memberRoleCell(role)).toBe(text);
  });

  it.each([
    ["ADMIN", null, "Admin"],
    ["MEMBER_ADMIN", "", "Member Admin"],
    ["MEMBER", undefined, "Member"],
    ["CUSTOM_Ops", "Ops", "Ops"],
    ["CLIENT", null, "CLIENT"],
  ])("badge of %s", (role, custom, text) => {
    expect(memberRoleBadge(role, custom)).toBe(text);
  });
});
