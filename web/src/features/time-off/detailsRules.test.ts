import { describe, expect, it } from "vitest";
import type { CalendarEvent } from "./calendarEvent";
import { clampHours, detailsButtons, editDefaults, timeEntriesCreatedText, timeEntryButton, totalHoursText } from "./detailsRules";
import type { PtoRequestDetails } from "./ptoTypes";

process.env.TZ = "Europe/Berlin";
const NOW = new Date(2026, 5, 10, 12);

function event(changes: Partial<CalendarEvent> = {}): CalendarEvent {
  return {
    id: "7",
    title: "Robin Lee - Vacation",
    start: new Date(2026, 5, 15, 8),
    end: new Date(2026, 5, 16, 17),
    color: "blue",
    user: { id: "u-robin", name: "Robin Lee" },
    status: "approved",
    type: "vacation",
    created: null,
    isBonus: false,
    reason: "Trip",
    ...changes,
  };
}

const details = (changes: Partial<PtoRequestDetails> = {}) =>
  ({ hasTimeEntries: false, timeEntryCount: 0, ...changes }) as PtoRequestDetails;

describe("details buttons", () => {
  it.each([
    { who: "the requester", uuid: "u-robin", canApprove: false, status: "pending", shown: ["edit", "delete", "timeEntry"] },
    { who: "an approver on a pending request", uuid: "u-ann", canApprove: true, status: "pending", shown: ["edit", "approve", "reject"] },
    { who: "an approver on an approved request", uuid: "u-ann", canApprove: true, status: "approved", shown: ["edit", "reject"] },
    { who: "an approver on a rejected request", uuid: "u-ann", canApprove: true, status: "rejected", shown: ["edit"] },
    { who: "a requester who may approve", uuid: "u-robin", canApprove: true, status: "pending", shown: ["edit", "delete", "timeEntry"] },
    { who: "another member", uuid: "u-zoe", canApprove: false, status: "pending", shown: [] },
  ] as const)("$who sees $shown", ({ uuid, canApprove, status, shown }) => {
    const buttons = detailsButtons(event({ status }), uuid, canApprove);
    expect(
      Object.entries(buttons)
        .filter(([, on]) => on)
        .map(([name]) => name),
    ).toEqual(shown);
  });
});

describe("time entry button", () => {
  it.each([
    { name: "while the details load", e: event(), d: null, loading: true, expected: { label: "Loading...", disabled: true } },
    {
      name: "a pending request",
      e: event({ status: "pending" }),
      d: details(),
      loading: false,
      expected: { label: "Time Entry", disabled: true, title: "Time entries can only be submitted for approved requests" },
    },
    {
      name: "an end five months away",
      e: event({ end: new Date(2026, 10, 10, 17) }),
      d: details(),
      loading: false,
      expected: { label: "Time Entry", disabled: true, title: "ConnectWise does not accept time entries more than 4 months in advance" },
    },
    {
      name: "an end exactly four months away",
      e: event({ end: new Date(2026, 9, 10, 12) }),
      d: details(),
      loading: false,
      expected: { label: "Time Entry", disabled: false },
    },
    {
      name: "entries already there",
      e: event(),
      d: details({ hasTimeEntries: true, timeEntryCount: 2 }),
      loading: false,
      expected: { label: "Submitted (2)", disabled: true, title: "Time entries already submitted (2 entries)" },
    },
    { name: "an approved request", e: event(), d: details(), loading: false, expected: { label: "Time Entry", disabled: false } },
  ])("$name", ({ e, d, loading, expected }) => {
    expect(timeEntryButton(e, d, loading, NOW)).toEqual(expected);
  });
});

describe("time-entry hours", () => {
  it.each([
    { text: "12", hours: 8 },
    { text: "-1", hours: 0 },
    { text: "7.75", hours: 7.75 },
    { text: "", hours: 0 },
    { text: "abc", hours: 0 },
  ])("$text holds $hours", ({ text, hours }) => {
    expect(clampHours(text)).toBe(hours);
  });

  it("totals to two decimals", () => {
    expect(totalHoursText([8, clampHours("12"), 0.25])).toBe("16.25");
  });

  it.each([
    { entries: 1, hours: 1, text: "1 time entry added with 1 total hour" },
    { entries: 3, hours: 24, text: "3 time entries added with 24 total hours" },
  ])("says $text", ({ entries, hours, text }) => {
    expect(timeEntriesCreatedText(entries, hours)).toBe(text);
  });
});

describe("edit defaults", () => {
  it.each([
    { type: "jury duty", value: "jury_duty" },
    { type: "maternity/paternity", value: "maternity_paternity" },
    { type: "sabbatical", value: "" },
  ])("the label $type becomes '$value'", ({ type, value }) => {
    expect(editDefaults(event({ type })).type).toBe(value);
  });
});
