export type OutcomeKind = "success" | "error" | "warning";

const queues = (n: number) => (n > 1 ? "queues" : "queue");

/** The toast that ends a multi-queue assignment, judged request by request. */
export function assignmentOutcome(results: PromiseSettledResult<unknown>[]): { kind: OutcomeKind; text: string } {
  const succeeded = results.filter((result) => result.status === "fulfilled").length;
  const failed = results.length - succeeded;
  if (failed === 0) return { kind: "success", text: `Agent assigned to ${succeeded} ${queues(succeeded)} successfully` };
  if (succeeded === 0) return { kind: "error", text: "Failed to assign agent to any queues" };
  return { kind: "warning", text: `Assigned to ${succeeded} ${queues(succeeded)}, ${failed} failed` };
}

/** "Assign to 2 Queues"; no number while none is chosen. */
export function assignButtonText(selected: number): string {
  if (selected === 0) return "Assign to Queues";
  return `Assign to ${selected} ${selected === 1 ? "Queue" : "Queues"}`;
}

/** The priority box as an integer, 1 when unreadable. */
export function priorityOf(text: string): number {
  const value = Number.parseInt(text, 10);
  return Number.isNaN(value) ? 1 : value;
}
