import type { EmailActionPreview } from "./ptoServiceTypes";

export type FinalOutcome = "invalid" | "handled" | "unauthorized";

export type ReviewState =
  | { kind: "loading" }
  | { kind: "approving"; preview: EmailActionPreview }
  | { kind: "deny"; preview: EmailActionPreview }
  | { kind: "sending"; preview: EmailActionPreview; approve: boolean }
  | { kind: "success"; approve: boolean }
  | { kind: "final"; outcome: FinalOutcome }
  | { kind: "retry"; again: "preview" | { approve: boolean; reason?: string } };

export const FINAL_TEXTS: Record<FinalOutcome, { title: string; text: string }> = {
  invalid: { title: "Link invalid", text: "This link is invalid or has expired." },
  handled: { title: "Already handled", text: "This request has already been approved or denied." },
  unauthorized: { title: "Not authorized", text: "You are no longer authorized to act on this request." },
};

export function stateOfPreview(preview: EmailActionPreview): ReviewState {
  if (!preview.actionable) return { kind: "final", outcome: preview.status !== "pending" ? "handled" : "unauthorized" };
  return preview.action === "approve" ? { kind: "approving", preview } : { kind: "deny", preview };
}

export function stateOfPreviewFailure(status: number | undefined): ReviewState {
  return status === 400 ? { kind: "final", outcome: "invalid" } : { kind: "retry", again: "preview" };
}

const SUBMIT_FAILURES: Record<number, FinalOutcome> = { 409: "handled", 403: "unauthorized", 400: "invalid" };

/** The state after a sent decision; `stripQuery` says whether the address loses its token. */
export function stateOfSubmit(
  result: { success: boolean } | { status: number | undefined },
  approve: boolean,
  reason: string | undefined,
): { state: ReviewState; stripQuery: boolean } {
  if ("success" in result) {
    return { state: result.success ? { kind: "success", approve } : { kind: "retry", again: { approve, reason } }, stripQuery: true };
  }
  const outcome = result.status === undefined ? undefined : SUBMIT_FAILURES[result.status];
  return outcome
    ? { state: { kind: "final", outcome }, stripQuery: true }
    : { state: { kind: "retry", again: { approve, reason } }, stripQuery: false };
}
