import { http, HttpResponse } from "msw";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { store } from "@/lib/store";
import { apiUrl } from "@/lib/api/apiUrl";
import { pageNavigation } from "@/lib/navigation";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { installFakeBridge, memoryCredentialStore } from "@/testing/fakeBridge";
import { server } from "@/testing/server";
import { resetSession } from "@/testing/session";
import { tokenExpiringIn } from "@/testing/jwt";
import { deepLinkRun } from "./deepLinkRun";
import { handleAppDeepLink } from "./DeepLinkProcessor";
import { takeHostDeepLink } from "./hostLinkIntake";
import { beginSignInAttempt } from "./signInAttempt";

const LINK = "quorvelant-app://auth/callback?session_id=abc";

function exchangeCounter() {
  const ids: string[] = [];
  server.use(
    http.get(`${apiUrl}/api/retrieve-oauth-tokens/:id`, ({ params }) => {
      ids.push(String(params.id));
      return HttpResponse.json({ access: tokenExpiringIn(600), refresh: "r-1", user: fakeBackend.me, companies: [] });
    }),
  );
  return ids;
}

describe("sign-in links", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    resetSession("jwt");
    deepLinkRun.resetForTests();
    installFakeBridge(memoryCredentialStore().commands);
  });
  afterEach(() => vi.useRealTimers());

  it("ignores a sign-in link when no sign-in was started here", async () => {
    const ids = exchangeCounter();
    const raised = vi.fn();
    window.addEventListener("app-deep-link", raised);
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    takeHostDeepLink({ source: "second_instance", timestamp: "t", url: LINK });
    await handleAppDeepLink(LINK);
    await vi.advanceTimersByTimeAsync(1000);
    window.removeEventListener("app-deep-link", raised);
    expect(ids).toEqual([]);
    expect(raised).not.toHaveBeenCalled();
    expect(localStorage.getItem("pendingDeepLink")).toBeNull();
    expect(console.warn).toHaveBeenCalledWith("Ignoring a sign-in link: no sign-in was started by this app");
  });

  it("exchanges a link delivered twice during a pending sign-in once, and signs in", async () => {
    const ids = exchangeCounter();
    beginSignInAttempt();
    takeHostDeepLink({ source: "deep_link_extension", timestamp: "t", url: LINK });
    takeHostDeepLink({ source: "second_instance", timestamp: "t", url: LINK });
    await vi.advanceTimersByTimeAsync(1000);
    expect(ids).toEqual(["abc"]);
    expect(store.getState().auth.isAuthenticated).toBe(true);
    expect(pageNavigation.load).toHaveBeenCalledTimes(1);
    expect(pageNavigation.load).toHaveBeenCalledWith("/dashboard/support");
    expect(deepLinkRun.busy).toBe(false);
  });

  it("leaves no busy flag behind for an already handled id, so the next link runs at once", async () => {
    const ids = exchangeCounter();
    beginSignInAttempt();
    void handleAppDeepLink(LINK);
    await vi.advanceTimersByTimeAsync(1000);
    beginSignInAttempt();
    void handleAppDeepLink(LINK);
    await vi.advanceTimersByTimeAsync(0);
    expect(deepLinkRun.busy).toBe(false);
    void handleAppDeepLink("quorvelant-app://auth/callback?session_id=def");
    await vi.advanceTimersByTimeAsync(1000);
    expect(ids).toEqual(["abc", "def"]);
    expect(deepLinkRun.busy).toBe(false);
  });
});
