import { describe, expect, it } from "vitest";
import { assistantOrigin, bridgeAddress } from "./assistantAddress";

describe("assistant addresses", () => {
  it.each([
    [
      "https://ai.example.net/",
      "https://app.example.net",
      null,
      "https://ai.example.net/static/corvane-bridge.html?origin=https%3A%2F%2Fapp.example.net",
    ],
    [
      "https://ai.example.net",
      "quorvelant://localhost",
      "/c/42?x=1&y",
      "https://ai.example.net/static/corvane-bridge.html?origin=quorvelant%3A%2F%2Flocalhost&redirect=%2Fc%2F42%3Fx%3D1%26y",
    ],
  ])("%s from %s opening %j", (aiUrl, origin, chat, address) => {
    expect(bridgeAddress(aiUrl, origin, chat)).toBe(address);
  });

  it.each([
    ["https://ai.example.net/path", "https://ai.example.net"],
    ["http://localhost:3000", "http://localhost:3000"],
    ["not a url", null],
  ])("origin of %s", (aiUrl, origin) => {
    expect(assistantOrigin(aiUrl)).toBe(origin);
  });
});
