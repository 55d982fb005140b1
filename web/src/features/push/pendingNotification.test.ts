import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { store } from "@/lib/store";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { installFakeBridge } from "@/testing/fakeBridge";
import { signIn } from "@/testing/session";
import { checkAndRequestPushPermissions } from "./checkAndRequestPushPermissions";
import { checkPendingNotification, forgetPendingNotificationsForTests } from "./pendingNotification";

function nativeStore(initial: string | null, clearFails = false) {
  let pending = initial;
  return {
    get_pending_notification: () => pending,
    clear_pending_notification: () => {
      if (clearFails) throw new Error("Failed to lock storage: poisoned");
      pending = null;
      return null;
    },
  };
}

describe("pending notification pick-up", () => {
  const opened: unknown[] = [];
  const onOpen = (event: Event) => opened.push((event as CustomEvent).detail);
  beforeEach(() => {
    vi.useFakeTimers();
    forgetPendingNotificationsForTests();
    opened.length = 0;
    window.addEventListener("pushNotificationOpen", onOpen);
  });
  afterEach(() => {
    window.removeEventListener("pushNotificationOpen", onOpen);
    vi.useRealTimers();
  });

  it("clears the native store and opens notification 7 on the support page half a second later", async () => {
    const bridge = installFakeBridge(nativeStore('{"notification_id":7,"action":"open_notification_modal"}'));
    await checkPendingNotification();
    expect(bridge.calls.map((call) => call.cmd)).toEqual(["get_pending_notification", "clear_pending_notification"]);
    await vi.advanceTimersByTimeAsync(499);
    expect(opened).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(opened).toEqual([{ notification_id: 7, route: "dashboard/support" }]);
  });

  it.each([
    ["focus and visibility at once", false],
    ["a store that cannot be cleared", true],
  ])("opens a pending notification once with %s", async (_label, clearFails) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    installFakeBridge(nativeStore('{"notification_id":3,"action":"open_notification_modal","route":"dashboard/inbox"}', clearFails));
    await Promise.all([checkPendingNotification(), checkPendingNotification()]);
    await checkPendingNotification();
    await vi.advanceTimersByTimeAsync(1000);
    expect(opened).toEqual([{ notification_id: 3, route: "dashboard/inbox" }]);
  });

  it("stops the push set-up after the platform test on the desktop", async () => {
    signIn(fakeBackend.me);
    const bridge = installFakeBridge({}, { platform: "windows" });
    const before = fakeBackend.requests.length;
    await checkAndRequestPushPermissions();
    expect(fakeBackend.requests.length).toBe(before);
    expect(bridge.calls).toEqual([]);
    expect(store.getState().auth.isAuthenticated).toBe(true);
  });
});
