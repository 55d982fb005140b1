import { describe, expect, it, vi } from "vitest";
import type { HostWindow, Monitor } from "@/lib/host";
import { fitWindow, fitWindowToScreen } from "./windowFitting";

const monitor = (width: number, height: number, scale = 1): Monitor => ({
  name: "screen",
  size: { width, height },
  position: { x: 0, y: 0 },
  scale_factor: scale,
  work_area: { position: { x: 0, y: 0 }, size: { width, height } },
});

function fakeWindow(current: Monitor | null) {
  return {
    currentMonitor: vi.fn(async () => current),
    maximize: vi.fn(async () => undefined),
    setSize: vi.fn(async () => undefined),
    center: vi.fn(async () => undefined),
  };
}

describe("window fitting", () => {
  it.each([
    { width: 1920, height: 1080, scale: 1, expected: "keep" },
    { width: 1540, height: 1000, scale: 1, expected: "keep" },
    { width: 1366, height: 768, scale: 1, expected: "1092x614" },
    { width: 1024, height: 600, scale: 1, expected: "maximize" },
    { width: 1920, height: 1080, scale: 1.5, expected: "1024x576" },
    { width: 1280, height: 699, scale: 1, expected: "maximize" },
  ])("a $width x $height monitor at scale $scale: $expected", async ({ width, height, scale, expected }) => {
    const window = fakeWindow(monitor(width, height, scale));
    await fitWindowToScreen(window as unknown as HostWindow);
    const outcome = window.maximize.mock.calls.length
      ? "maximize"
      : window.setSize.mock.calls.length
        ? window.setSize.mock.calls[0]!.join("x")
        : "keep";
    expect(outcome).toBe(expected);
    if (/^\d+x\d+$/.test(outcome)) expect(window.center).toHaveBeenCalled();
  });

  it("leaves the window alone without a monitor or when the host refuses", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const none = fakeWindow(null);
    await fitWindowToScreen(none as unknown as HostWindow);
    const refusing = fakeWindow(monitor(1366, 768));
    refusing.setSize.mockRejectedValue("not allowed");
    await fitWindowToScreen(refusing as unknown as HostWindow);
    expect(console.error).toHaveBeenCalledWith("Failed to check/adjust window size:", "not allowed");
    expect(fitWindow(1366, 768)).toEqual({ kind: "resize", width: 1092, height: 614 });
  });
});
