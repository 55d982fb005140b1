import { afterEach, describe, expect, it, vi } from "vitest";
import { store } from "@/lib/store";
import { pageNavigation } from "@/lib/navigation";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeUser } from "@/testing/fakeBackend/users";
import { installFakeBridge, memoryCredentialStore } from "@/testing/fakeBridge";
import { resetSession, signIn } from "@/testing/session";
import { signOut } from "./signOut";

describe("signOut", () => {
  afterEach(() => vi.useRealTimers());

  it.each([200, 500])("clears the session and the credential store when POST /logout answers %i", async (status) => {
    vi.useFakeTimers({ toFake: ["setTimeout"] });
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const credentials = memoryCredentialStore(
      new Map([
        ["refresh_token.quorvelant", "r"],
        ["access_token.quorvelant", "a"],
      ]),
    );
    resetSession("jwt"); // before the bridge: signing out clears the credential store
    installFakeBridge(credentials.commands);
    const user = makeUser("MEMBER");
    signIn(user, "a");
    localStorage.setItem(`cachedPhoneNumber_${user.uuid}`, "5551234567");
    fakeBackend.logoutStatus = status;

    await signOut();
    await vi.advanceTimersByTimeAsync(50);

    expect(store.getState().auth.isAuthenticated).toBe(false);
    expect(credentials.store.size).toBe(0);
    expect(localStorage.getItem("user")).toBeNull();
    expect(localStorage.getItem(`cachedPhoneNumber_${user.uuid}`)).toBeNull();
    expect(pageNavigation.load).toHaveBeenCalledWith("/login");
  });
});
