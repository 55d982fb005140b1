import { describe, expect, it, vi } from "vitest";
import { installFakeBridge } from "@/testing/fakeBridge";
import { isOpenableAddress, openExternalAddress } from "./index";

describe("opening outside addresses", () => {
  it.each([
    ["https://example.test/a", true],
    ["http://example.test", true],
    ["mailto:dana@example.test", true],
    ["tel:+15550100", true],
    ["javascript:alert(1)", false],
    ["file:///etc/passwd", false],
    ["quorvelant-app://auth/callback", false],
    ["data:text/html,<script>alert(1)</script>", false],
    ["not a url", false],
  ])("%s may be opened: %s", (url, expected) => {
    expect(isOpenableAddress(url)).toBe(expected);
  });

  it("hands a web address to the host's opener and refuses any other scheme before it", async () => {
    const bridge = installFakeBridge();
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    await openExternalAddress("https://remote.example.test/session");
    await expect(openExternalAddress("javascript:alert(1)")).rejects.toThrow("not an openable address");
    expect(bridge.calls).toEqual([{ cmd: "plugin:opener|open_url", args: { url: "https://remote.example.test/session" } }]);
    expect(open).not.toHaveBeenCalled();
  });

  it("opens a new tab without opener or referrer in a browser", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    await openExternalAddress("mailto:dana@example.test");
    await expect(openExternalAddress("file:///etc/passwd")).rejects.toThrow();
    expect(open.mock.calls).toEqual([["mailto:dana@example.test", "_blank", "noopener,noreferrer"]]);
  });
});
