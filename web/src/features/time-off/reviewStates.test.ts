import { describe, expect, it } from "vitest";
import type { EmailActionPreview } from "./ptoServiceTypes";
import { stateOfPreview, stateOfPreviewFailure, stateOfSubmit } from "./reviewStates";

const preview = (changes: Partial<EmailActionPreview>): EmailActionPreview => ({
  action: "approve",
  actionable: true,
  status: "pending",
  employee_name: "Robin Lee",
  pto_type: "Vacation",
  start_date: "2026-06-15",
  end_date: "2026-06-17",
  total_days: 3,
  ...changes,
});

describe("e-mail decision states", () => {
  it.each([
    { name: "an approve link", changes: {}, kind: "approving" },
    { name: "a deny link", changes: { action: "deny" }, kind: "deny" },
    { name: "a decided request", changes: { actionable: false, status: "approved" }, outcome: "handled" },
    { name: "a pending request the approver lost", changes: { actionable: false }, outcome: "unauthorized" },
  ])("$name", ({ changes, kind, outcome }) => {
    const state = stateOfPreview(preview(changes));
    expect(state.kind).toBe(kind ?? "final");
    if (outcome) expect(state).toMatchObject({ outcome });
  });

  it.each([
    { status: 400, expected: { kind: "final", outcome: "invalid" } },
    { status: 500, expected: { kind: "retry", again: "preview" } },
    { status: undefined, expected: { kind: "retry", again: "preview" } },
  ])("a preview failing with $status", ({ status, expected }) => {
    expect(stateOfPreviewFailure(status)).toEqual(expected);
  });

  it.each([
    { result: { success: true }, state: { kind: "success", approve: false }, strip: true },
    { result: { success: false }, state: { kind: "retry", again: { approve: false, reason: "Busy" } }, strip: true },
    { result: { status: 409 }, state: { kind: "final", outcome: "handled" }, strip: true },
    { result: { status: 403 }, state: { kind: "final", outcome: "unauthorized" }, strip: true },
    { result: { status: 400 }, state: { kind: "final", outcome: "invalid" }, strip: true },
    { result: { status: 502 }, state: { kind: "retry", again: { approve: false, reason: "Busy" } }, strip: false },
  ])("a denial answered $result", ({ result, state, strip }) => {
    expect(stateOfSubmit(result, false, "Busy")).toEqual({ state, stripQuery: strip });
  });
});
