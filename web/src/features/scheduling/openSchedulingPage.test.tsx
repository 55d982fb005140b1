import { screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { installFakeBridge } from "@/testing/fakeBridge";
import { openSchedulingPage } from "./openSchedulingPage";

const URL_ = "https://schedule.example.test/book/1";

describe("openSchedulingPage", () => {
  it("replaces the scheduler window in the desktop host", async () => {
    const bridge = installFakeBridge({}, { platform: "windows" });
    expect(await openSchedulingPage(URL_)).toBe(true);
    expect(bridge.calls.map((call) => call.cmd)).toEqual([
      "plugin:window|close",
      "plugin:window|destroy",
      "plugin:webview|create_webview_window",
    ]);
    expect(bridge.calls[2]!.args).toEqual({
      label: "timezest-scheduler",
      url: URL_,
      title: "Schedule Your Call",
      width: 900,
      height: 700,
      resizable: true,
      center: true,
      decorations: true,
      focus: true,
    });
  });

  it("falls back to a browser tab when the window cannot be made", async () => {
    installFakeBridge(
      {
        "plugin:webview|create_webview_window": () => {
          throw new Error("no webviews");
        },
      },
      { platform: "linux" },
    );
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    await openSchedulingPage(URL_);
    expect(open).toHaveBeenCalledWith(URL_, "_blank", "noopener,noreferrer");
  });

  it("hands the address to Android's custom tab when the page offers one", async () => {
    installFakeBridge({}, { platform: "android" });
    const launchChromeCustomTab = vi.fn();
    Object.assign(window, { AndroidAuth: { launchChromeCustomTab } });
    await openSchedulingPage(URL_);
    expect(launchChromeCustomTab).toHaveBeenCalledWith(URL_);
    delete (window as { AndroidAuth?: unknown }).AndroidAuth;
  });

  it("shows a sandboxed frame in a plain browser and refuses an address that is not https", async () => {
    expect(await openSchedulingPage("http://schedule.example.test/book/1")).toBe(false);
    expect(await openSchedulingPage(URL_)).toBe(true);
    const frame = await screen.findByTitle("TimeZest Scheduling");
    expect(frame.getAttribute("sandbox")).toBe("allow-same-origin allow-scripts allow-forms allow-popups allow-popups-to-escape-sandbox");
  });
});
