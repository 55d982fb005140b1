import { describe, expect, it } from "vitest";
import { recommendationTone, severityTone } from "./reportLooks";

describe("report colours", () => {
  it.each([
    ["error", "red", "red"],
    ["warning", "yellow", "yellow"],
    ["success", "green", "blue"],
    ["info", "blue", "blue"],
    ["", "blue", "blue"],
  ])("%j", (kind, severity, recommendation) => {
    expect(severityTone(kind)).toBe(severity);
    expect(recommendationTone(kind)).toBe(recommendation);
  });
});
