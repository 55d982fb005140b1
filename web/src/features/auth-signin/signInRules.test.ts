import { describe, expect, it } from "vitest";
import { countdownText, isRateLimited, parseWait } from "./rateLimit";
import { sameOriginPath } from "./returnTarget";

describe("sign-in rules", () => {
  it.each([
    [429, "anything", true],
    [400, "Too many requests, wait 2 minutes", true],
    [400, "You hit the rate limit", true],
    [400, "Invalid code, please try again", false],
    [500, undefined, false],
  ])("status %s with %s is rate limited: %s", (status, message, expected) => {
    expect(isRateLimited(status, message)).toBe(expected);
  });

  it.each([
    ["Please wait 2 minutes", { text: "2 minutes", seconds: 120 }],
    ["Please wait 1 MINUTE", { text: "1 minute", seconds: 60 }],
    ["retry after 3600 seconds", { text: "3600 seconds", seconds: 3600 }],
    ["locked for 2 hours", { text: "2 hours", seconds: 7200 }],
    ["wait 30 seconds or 1 minute", { text: "1 minute", seconds: 60 }],
    ["slow down", null],
  ])("%s asks for %o", (message, wait) => {
    expect(parseWait(message)).toEqual(wait);
  });

  it.each([
    [3600, "1:00:00"],
    [120, "2:00"],
    [61, "1:01"],
    [45, "45s"],
  ])("%d seconds count down as %s", (seconds, text) => {
    expect(countdownText(seconds)).toBe(text);
  });

  it.each([
    ["/dashboard/chat", "/dashboard/chat"],
    ["/dashboard/chat?tab=my#top", "/dashboard/chat?tab=my#top"],
    ["https://app.example/dashboard/hud", "/dashboard/hud"],
    ["https://evil.example/x", null],
    ["//evil.example", null],
    ["/\\evil.example", null],
    ["\\\\evil.example", null],
    ["javascript:alert(1)", null],
    ["", null],
  ])("return address %s becomes %s", (value, expected) => {
    expect(sameOriginPath(value, "https://app.example")).toBe(expected);
  });
});
