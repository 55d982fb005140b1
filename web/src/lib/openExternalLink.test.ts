import { describe, expect, it, vi } from "vitest";
import { openExternalLink } from "./openExternalLink";

describe("openExternalLink", () => {
  it("opens a new tab without opener or referrer in a browser, and nothing for a refused scheme", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    await openExternalLink("https://example.test/a");
    expect(open).toHaveBeenCalledWith("https://example.test/a", "_blank", "noopener,noreferrer");
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    await openExternalLink("javascript:alert(1)");
    expect(open).toHaveBeenCalledTimes(1);
  });
});
