import { describe, expect, it, vi } from "vitest";
import { logout } from "@/lib/session/authSlice";
import { store } from "@/lib/store";
import { installFakeBridge, memoryCredentialStore } from "@/testing/fakeBridge";
import {
  forgetLoadedImpersonationTokens,
  impersonationRefreshToken,
  isImpersonating,
  loadImpersonationTokens,
  removeImpersonationTokens,
  storeImpersonationTokens,
} from "./impersonation";

const IMPERSONATION_KEYS = ["impersonation_access_token", "impersonation_refresh_token"];
const localCopies = () => IMPERSONATION_KEYS.map((key) => localStorage.getItem(key));

describe("impersonation tokens", () => {
  it("inside the host go to the credential store, never to localStorage, and survive a page load", async () => {
    const credentials = memoryCredentialStore();
    installFakeBridge(credentials.commands);
    await storeImpersonationTokens("imp-access", "imp-refresh");
    expect(Object.fromEntries(credentials.store)).toEqual({
      "impersonation_access_token.quorvelant": "imp-access",
      "impersonation_refresh_token.quorvelant": "imp-refresh",
    });
    expect(localCopies()).toEqual([null, null]);

    forgetLoadedImpersonationTokens();
    expect(isImpersonating()).toBe(false);
    await loadImpersonationTokens();
    expect(isImpersonating()).toBe(true);
    expect(impersonationRefreshToken()).toBe("imp-refresh");

    await removeImpersonationTokens();
    expect(credentials.store.size).toBe(0);
    expect(isImpersonating()).toBe(false);
  });

  it("inside the host are removed from the credential store on sign-out", async () => {
    const credentials = memoryCredentialStore();
    installFakeBridge(credentials.commands);
    await storeImpersonationTokens("imp-access", "imp-refresh");
    store.dispatch(logout());
    await vi.waitFor(() => expect([...credentials.store.keys()].filter((key) => key.startsWith("impersonation"))).toEqual([]));
    expect(isImpersonating()).toBe(false);
  });

  it("in a browser keep the localStorage keys", async () => {
    await storeImpersonationTokens("imp-access", "imp-refresh");
    expect(localCopies()).toEqual(["imp-access", "imp-refresh"]);
    expect(isImpersonating()).toBe(true);
    store.dispatch(logout());
    expect(localCopies()).toEqual([null, null]);
  });
});
