import { afterEach, describe, expect, it, vi } from "vitest";
import { CLOSE_REQUESTED_EVENT, getCurrentWindow } from "@/lib/host";
import { installFakeBridge } from "@/testing/fakeBridge";
import { installCloseRequestHandler } from "./closeRequestHandler";

describe("close request", () => {
  afterEach(() => vi.useRealTimers());

  it("closes once, 100 ms after its own window's first request, and leaves update checks running", async () => {
    vi.useFakeTimers();
    const bridge = installFakeBridge();
    localStorage.setItem("updater_initial_check_done", "true");
    await installCloseRequestHandler(getCurrentWindow());

    // The sign-in window's close is not this window's.
    bridge.deliver(CLOSE_REQUESTED_EVENT, null, "microsoft-auth");
    await vi.advanceTimersByTimeAsync(200);
    expect(bridge.calls.some((call) => call.cmd === "plugin:window|close")).toBe(false);

    bridge.deliver(CLOSE_REQUESTED_EVENT, null, "main");
    bridge.deliver(CLOSE_REQUESTED_EVENT, null, "main");
    await vi.advanceTimersByTimeAsync(99);
    const closes = () => bridge.calls.filter((call) => call.cmd === "plugin:window|close");
    expect(closes()).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);

    expect(closes()).toEqual([{ cmd: "plugin:window|close", args: { label: "main" } }]);
    expect(localStorage.getItem("updater_initial_check_done")).toBeNull();
    expect(bridge.calls.some((call) => call.cmd.startsWith("plugin:updater"))).toBe(false);
  });
});
