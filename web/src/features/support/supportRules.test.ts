import { describe, expect, it } from "vitest";
import type { ActiveCallback } from "@/lib/activeCallbacks";
import { dedupeRepeatedText } from "./dedupeRepeatedText";
import { applyGuideEvent, emptyGuideResult } from "./guideProgress";
import { prefixedSummary } from "./prefixedSummary";
import { createdTicketView, errorDialogText, scopeLabel } from "./supportRules";
import { applyPass, outcomeOf, stateCounts } from "./trackerPass";

describe("prefixed summaries", () => {
  it.each([
    ["(Call Me) ", "x".repeat(90), 100, "x".repeat(90)],
    ["(Call Me) ", "x".repeat(91), 100, `${"x".repeat(87)}...`],
    ["(Call Me) ", "y".repeat(95), 100, `${"y".repeat(87)}...`],
    ["(Chat) ", "z".repeat(93), 100, "z".repeat(93)],
    ["(Schedule) ", "w".repeat(200), 100, `${"w".repeat(86)}...`],
    ["(Chat) ", "Printer jam", 18, "Printer jam"],
  ] as const)("%s + a summary of %#", (prefix, summary, length, rest) => {
    const result = prefixedSummary(prefix, summary);
    expect(result).toBe(prefix + rest);
    expect(result).toHaveLength(length);
  });
});

describe("dedupeRepeatedText", () => {
  const sentence = "The VPN drops every hour now.";
  it.each([
    ["abc", "abc"],
    [sentence + sentence, sentence],
    [`${sentence} ${sentence}`, sentence],
    ["no repeats in this text at all", "no repeats in this text at all"],
    ["short ab short ab", "short ab short ab"],
  ])("%j reads %j", (text, expected) => {
    expect(dedupeRepeatedText(text)).toBe(expected);
  });
});

describe("guide events", () => {
  it("follows the progress arithmetic and fills the result", () => {
    const events = [
      { partial: { type: "summary", content: "Printer" } },
      { partial: { type: "summary", content: "jams" } },
      { partial: { type: "classification", field: "type", content: "Hardware" } },
      { partial: { type: "sla", impact: "Low", workflow: "Department" } },
      { partial: { type: "sla", impact: "High", workflow: "Company-Wide", priority: "Urgent" } },
      { done: true },
    ];
    let state = { result: emptyGuideResult(), progress: 5 };
    const progress: number[] = [];
    events.forEach((event, index) => {
      state = applyGuideEvent(state.result, event, index + 1, state.progress);
      progress.push(state.progress);
    });
    expect(progress).toEqual([62, 64, 81, 93, 95, 95]);
    expect(state.result).toEqual({
      summary: "Printer jams",
      type: "Hardware",
      subtype: "",
      item: "",
      sla: { impact: "High", workflow: "Company-Wide", priority: "Urgent" },
    });
  });

  it("caps each kind's progress", () => {
    expect(applyGuideEvent(emptyGuideResult(), { partial: { type: "summary", content: "a" } }, 40, 0).progress).toBe(90);
    expect(applyGuideEvent(emptyGuideResult(), { partial: { type: "sla" } }, 40, 0).progress).toBe(98);
  });
});

it.each<[string | undefined, boolean, string | null, string]>([
  ["MEMBER", true, "https://psa.example.test/t/1", "psa"],
  ["ADMIN", true, null, "mine"],
  ["ADMIN", false, "https://psa.example.test/t/1", "mine"],
  ["CLIENT_ADMIN", true, "https://psa.example.test/t/1", "company"],
  ["CLIENT", true, null, "mine"],
])("View Ticket for %s acting for a contact %s with link %s goes to %s", (role, forContact, link, kind) => {
  expect(createdTicketView(role, forContact, link).kind).toBe(kind);
});

it.each([
  [1, "Oops! Something went wrong.", true],
  [2, "Oops! Something went wrong.", true],
  [3, "Unable to Submit Request", false],
])("after %i failures the error dialog reads %s", (failures, title, canRetry) => {
  expect(errorDialogText(failures)).toMatchObject({ title, canRetry });
});

it.each([
  ["Individual", "Just Me"],
  ["Company-Wide", "Everyone"],
  ["Tier 2", "Tier 2"],
])("workflow %s shows as %s", (workflow, label) => {
  expect(scopeLabel(workflow)).toBe(label);
});

describe("call me tracker", () => {
  const callback = (call_id: string, state?: ActiveCallback["state"]): ActiveCallback => ({
    call_id,
    ticket_id: "1",
    ticket_summary: "s",
    created_at: "2026-01-01T00:00:00Z",
    phone_number: "5551234567",
    state,
  });

  it("applies a pass to the list changed meanwhile: the newcomer survives", () => {
    const outcomes = [outcomeOf("a", { exists: false }), outcomeOf("b", { exists: true, state: "answered" })];
    const now = [callback("a"), callback("b"), callback("c")];
    expect(applyPass(now, outcomes)?.map((entry) => [entry.call_id, entry.state])).toEqual([
      ["b", "answered"],
      ["c", undefined],
    ]);
  });

  it("reports no change when every state stayed", () => {
    expect(applyPass([callback("a", "active")], [outcomeOf("a", { exists: true, state: "ringing" })])).toBeNull();
  });

  it("counts the states that are not active", () => {
    expect(
      stateCounts([callback("a", "disconnected"), callback("b", "active"), callback("c", "disconnected"), callback("d", "answered")]),
    ).toBe(" (2 disconnected) (1 answered)");
  });
});
