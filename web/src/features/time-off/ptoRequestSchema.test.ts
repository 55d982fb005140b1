import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ptoRequestSchema, type PtoFormValues } from "./ptoRequestSchema";

process.env.TZ = "America/Chicago";
const NOW = new Date(2026, 5, 10, 14, 30);

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(NOW);
});
afterEach(() => vi.useRealTimers());

const valid: PtoFormValues = {
  type: "vacation",
  isBonus: false,
  startDateTime: new Date(2026, 5, 11, 8),
  endDateTime: new Date(2026, 5, 11, 17),
  reason: "Family trip",
};

function messages(changes: Partial<PtoFormValues>): Record<string, string> {
  const result = ptoRequestSchema(NOW).safeParse({ ...valid, ...changes });
  return Object.fromEntries((result.error?.issues ?? []).map((issue) => [issue.path.join("."), issue.message]));
}

describe("PTO request rules", () => {
  it.each([
    { name: "a valid request", changes: {}, expected: {} },
    { name: "no type", changes: { type: "" as const }, expected: { type: "Please select a PTO type" } },
    { name: "no start", changes: { startDateTime: null }, expected: { startDateTime: "Start date and time is required" } },
    { name: "no end", changes: { endDateTime: null }, expected: { endDateTime: "End date and time is required" } },
    { name: "no reason", changes: { reason: "" }, expected: { reason: "Reason is required" } },
    { name: "a 500-character reason", changes: { reason: "x".repeat(500) }, expected: {} },
    {
      name: "a 501-character reason",
      changes: { reason: "x".repeat(501) },
      expected: { reason: "Reason must be less than 500 characters" },
    },
    { name: "a start at today 00:00", changes: { startDateTime: new Date(2026, 5, 10, 0, 0) }, expected: {} },
    {
      name: "a start one minute before today",
      changes: { startDateTime: new Date(2026, 5, 9, 23, 59) },
      expected: { startDateTime: "Start date cannot be in the past" },
    },
    {
      name: "an end yesterday",
      changes: { startDateTime: new Date(2026, 5, 9, 8), endDateTime: new Date(2026, 5, 9, 17) },
      expected: { startDateTime: "Start date cannot be in the past", endDateTime: "End date cannot be in the past" },
    },
    {
      name: "an end equal to the start",
      changes: { endDateTime: new Date(2026, 5, 11, 8) },
      expected: { endDateTime: "End date and time must be after start date and time" },
    },
  ])("$name", ({ changes, expected }) => {
    expect(messages(changes)).toEqual(expected);
  });
});
