import { describe, expect, it } from "vitest";
import { assignButtonText, assignmentOutcome } from "./assignmentOutcome";

const ok: PromiseSettledResult<unknown> = { status: "fulfilled", value: null };
const failed: PromiseSettledResult<unknown> = { status: "rejected", reason: new Error("x") };

describe("assignmentOutcome", () => {
  it.each([
    [[ok], "success", "Agent assigned to 1 queue successfully"],
    [[ok, ok, ok], "success", "Agent assigned to 3 queues successfully"],
    [[failed, failed], "error", "Failed to assign agent to any queues"],
    [[ok, failed, ok], "warning", "Assigned to 2 queues, 1 failed"],
    [[ok, failed], "warning", "Assigned to 1 queue, 1 failed"],
  ] as const)("%#", (results, kind, text) => {
    expect(assignmentOutcome([...results])).toEqual({ kind, text });
  });

  it.each([
    [0, "Assign to Queues"],
    [1, "Assign to 1 Queue"],
    [4, "Assign to 4 Queues"],
  ])("button for %i", (selected, text) => expect(assignButtonText(selected)).toBe(text));
});
