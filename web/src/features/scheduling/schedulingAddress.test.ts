import { expect, it } from "vitest";
import { isSchedulableAddress, schedulingUrlOf } from "./schedulingAddress";

const OWN = "https://app.example.test";

it.each([
  ["https://schedule.example.test/book/1", true],
  ["http://schedule.example.test/book/1", false],
  [`${OWN}/dashboard/support`, false],
  ["javascript:alert(1)", false],
  ["", false],
])("%s may be shown in the scheduling frame: %s", (address, allowed) => {
  expect(isSchedulableAddress(address, OWN)).toBe(allowed);
});

it("treats a refused address as a reply without one", () => {
  expect(schedulingUrlOf({ success: true, scheduling_url: "http://plain.example.test" })).toBeNull();
  expect(schedulingUrlOf({ success: false, scheduling_url: "https://schedule.example.test" })).toBeNull();
  expect(schedulingUrlOf({ success: true, scheduling_url: "https://schedule.example.test" })).toBe("https://schedule.example.test");
});
