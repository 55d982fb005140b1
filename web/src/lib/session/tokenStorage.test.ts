import { describe, expect, it, vi } from "vitest";
import { installFakeBridge, memoryCredentialStore } from "@/testing/fakeBridge";
import { getRefreshToken, removeRefreshToken, storeRefreshToken } from "./tokenStorage";

const failing = () => {
  throw new Error("Credential store unavailable");
};

describe("token storage inside the host", () => {
  it("keeps tokens in the credential store, never in localStorage", async () => {
    const credentials = memoryCredentialStore();
    installFakeBridge(credentials.commands);
    await storeRefreshToken("r1");
    expect(credentials.store.get("refresh_token.quorvelant")).toBe("r1");
    expect(localStorage.getItem("refreshToken")).toBeNull();
    expect(await getRefreshToken()).toBe("r1");
  });

  it("keeps a token in memory only when storing fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    installFakeBridge({ store_token: failing, get_token: failing, delete_token: failing });
    await storeRefreshToken("r1");
    expect(localStorage.getItem("refreshToken")).toBeNull();
    expect(await getRefreshToken()).toBe("r1");
    await removeRefreshToken();
    expect(await getRefreshToken()).toBeNull();
    expect(console.error).toHaveBeenCalled();
  });

  it.each([
    { case: "a null answer is final", getToken: () => null, stored: "old", expected: null },
    { case: "a failing read falls back to localStorage", getToken: failing, stored: "old", expected: "old" },
    { case: "an answer wins over localStorage", getToken: () => "host", stored: "old", expected: "host" },
  ])("$case", async ({ getToken, stored, expected }) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    installFakeBridge({ get_token: getToken });
    localStorage.setItem("refreshToken", stored);
    expect(await getRefreshToken()).toBe(expected);
  });

  it("removes the localStorage copy even when deleting fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    installFakeBridge({ delete_token: failing });
    localStorage.setItem("refreshToken", "old");
    await removeRefreshToken();
    expect(localStorage.getItem("refreshToken")).toBeNull();
  });
});

describe("token storage in a browser", () => {
  it("uses localStorage", async () => {
    await storeRefreshToken("r1");
    expect(localStorage.getItem("refreshToken")).toBe("r1");
    expect(await getRefreshToken()).toBe("r1");
    await removeRefreshToken();
    expect(localStorage.getItem("refreshToken")).toBeNull();
  });
});
