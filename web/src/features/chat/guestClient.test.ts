import { describe, expect, it } from "vitest";
import { isGuestLikeClient } from "./guestClient";

describe("isGuestLikeClient", () => {
  it.each([
    [{ type: "guest", email: "a@b.test", name: "A" }, true],
    [{ type: "user", email: "", name: "A" }, true],
    [{ type: "user", email: "Guest42@b.test", name: "A" }, true],
    [{ type: "user", email: "anonymous@b.test", name: "A" }, true],
    [{ type: "user", email: "temp_77@b.test", name: "A" }, true],
    [{ type: "user", email: "a@b.test", name: "Guest User" }, true],
    [{ type: "user", email: "a@b.test", name: "A" }, false],
    [{ type: "member", email: "attemp_t@b.test", name: "A" }, false],
  ])("%j → %s", (client, guest) => {
    expect(isGuestLikeClient(client)).toBe(guest);
  });
});
