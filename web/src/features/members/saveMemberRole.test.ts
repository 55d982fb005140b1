import { describe, expect, it } from "vitest";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { saveMemberRole } from "./saveMemberRole";
import type { MemberDetails } from "./types";

const member: MemberDetails = { id: 1, uuid: "m-1", name: "Solo", email: "solo@x.test", role: "MEMBER", join_date: null };

describe("saving a member's role", () => {
  it("refuses a custom role that no longer exists and sends nothing", async () => {
    expect(await saveMemberRole(member, "CUSTOM_Gone", [{ id: 4, name: "Other" }])).toBe("Invalid custom role selected");
    expect(fakeBackend.requests).toEqual([]);
  });
});
