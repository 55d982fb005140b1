import { describe, expect, it } from "vitest";
import type { Company } from "../api/companyTypes";
import { companyAfterRemoteAccess } from "./remoteAccessAnswer";

const company = { id: 5, name: "Acme", remote_access: false } as Company;

describe("remote access answer", () => {
  it.each<[string, unknown, boolean | null]>([
    ["an empty 204", "", true],
    ["no body at all", undefined, true],
    ["a success flag", { success: true, message: "ok" }, true],
    ["the updated company", { id: 5, name: "Acme Ltd", remote_access: true }, true],
    ["success false", { success: false, message: "no" }, null],
  ])("%s", (_, body, expected) => {
    const after = companyAfterRemoteAccess(company, true, body);
    expect(after === null ? null : after.remote_access).toBe(expected);
  });

  it("takes the fields the back end returns", () => {
    expect(companyAfterRemoteAccess(company, true, { id: 5, name: "Acme Ltd", remote_access: true })?.name).toBe("Acme Ltd");
  });
});
