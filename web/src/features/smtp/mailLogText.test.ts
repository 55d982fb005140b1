import { describe, expect, it } from "vitest";
import { cardTimeText, hiddenLogColumns, logTimestampText, processingTimeText, sizeText } from "./mailLogText";

describe("mail-log texts", () => {
  it.each([
    [0, "0ms"],
    [7, "7ms"],
    [999, "999ms"],
    [1000, "1.0s"],
    [12_345, "12.3s"],
  ])("processing time %i ms reads %j", (ms, text) => {
    expect(processingTimeText(ms)).toBe(text);
  });

  it("formats the card's time and size", () => {
    expect(cardTimeText(1.234)).toBe("1.23s");
    expect(sizeText(2048)).toBe("2.0KB");
    expect(sizeText(0)).toBe("");
  });

  it("shows month abbreviation, day, hour and minute", () => {
    expect(logTimestampText(new Date(2026, 2, 4, 14, 5).toISOString())).toBe("Mar 4, 14:05");
  });

  it.each([
    [1300, []],
    [1150, ["processing_time_ms"]],
    [950, ["processing_time_ms", "user_username", "subject"]],
    [800, ["processing_time_ms", "user_username", "subject", "recipients_display"]],
  ])("at %i px hides %j", (width, hidden) => {
    expect(hiddenLogColumns(width)).toEqual(hidden);
  });
});
