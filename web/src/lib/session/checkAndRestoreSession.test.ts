import { describe, expect, it } from "vitest";
import { store } from "@/lib/store";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeUser } from "@/testing/fakeBackend/users";
import { installFakeBridge, memoryCredentialStore } from "@/testing/fakeBridge";
import { tokenExpiringIn } from "@/testing/jwt";
import { resetSession } from "@/testing/session";
import { authService } from "@/lib/api/authService";

function hostWith(tokens: Record<string, string | undefined>) {
  resetSession("jwt"); // before the bridge: signing out clears the credential store
  installFakeBridge(
    memoryCredentialStore(new Map(Object.entries(tokens).filter((entry): entry is [string, string] => entry[1] !== undefined))).commands,
  );
}

describe("checkAndRestoreSession", () => {
  it("restores from a stored, unexpired access token and stored user without a refresh", async () => {
    const access = tokenExpiringIn(3600);
    hostWith({ "access_token.quorvelant": access, "refresh_token.quorvelant": "r" });
    localStorage.setItem("user", JSON.stringify(makeUser("MEMBER")));
    expect(await authService.checkAndRestoreSession()).toBe(true);
    expect(fakeBackend.refreshCalls).toBe(0);
    expect(store.getState().auth).toMatchObject({ isAuthenticated: true, accessToken: access, authType: "jwt" });
  });

  it("refreshes an expired access token", async () => {
    hostWith({ "access_token.quorvelant": tokenExpiringIn(-60), "refresh_token.quorvelant": "r" });
    localStorage.setItem("user", JSON.stringify(makeUser("MEMBER")));
    expect(await authService.checkAndRestoreSession()).toBe(true);
    expect(fakeBackend.refreshCalls).toBe(1);
  });

  it.each([
    { case: "no refresh token", tokens: { "access_token.quorvelant": tokenExpiringIn(3600) }, refreshStatus: 200 },
    { case: "a refused refresh", tokens: { "refresh_token.quorvelant": "r" }, refreshStatus: 401 },
  ])("answers false with $case", async ({ tokens, refreshStatus }) => {
    hostWith(tokens);
    fakeBackend.refreshStatus = refreshStatus;
    expect(await authService.checkAndRestoreSession()).toBe(false);
    expect(store.getState().auth.isAuthenticated).toBe(false);
  });
});
