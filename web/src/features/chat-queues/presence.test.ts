import { describe, expect, it } from "vitest";
import { presenceOf } from "./presence";

describe("presence labels and colours", () => {
  it.each([
    ["Available", "Available", "green"],
    ["BusyIdle", "Busy", "red"],
    ["do not disturb", "Do Not Disturb", "red"],
    ["AvailableIdle", "Away", "amber"],
    ["BeRightBack", "Be Right Back", "amber"],
    ["InAConferenceCall", "In a Conference Call", "purple"],
    ["in a meeting", "In a Meeting", "purple"],
    ["Presenting", "Presenting", "purple"],
    ["OutOfOffice", "Out of Office", "grey"],
    ["PresenceUnknown", "Presence Unknown", "grey"],
    ["focusing", "Focusing", "grey"],
    ["", "Unknown", "grey"],
    [null, "Unknown", "grey"],
  ])("%s → %s, %s", (value, label, colour) => {
    expect(presenceOf(value)).toEqual({ label, colour });
  });
});
