import type { TicketGuideEvent } from "@/features/tickets";

export interface GuideResult {
  summary: string;
  type: string;
  subtype: string;
  item: string;
  sla: { impact: string; workflow: string; priority: string } | null;
}

export const emptyGuideResult = (): GuideResult => ({ summary: "", type: "", subtype: "", item: "", sla: null });

/** Progress (in %) after the `count`-th event, and what it adds to the result. */
export function applyGuideEvent(
  result: GuideResult,
  event: TicketGuideEvent,
  count: number,
  progress: number,
): { result: GuideResult; progress: number } {
  const partial = event.partial;
  if (!partial) return { result, progress };
  switch (partial.type) {
    case "summary": {
      const piece = partial.content ?? "";
      return {
        result: { ...result, summary: result.summary ? `${result.summary} ${piece}` : piece },
        progress: Math.min(60 + 2 * count, 90),
      };
    }
    case "classification": {
      const field = partial.field;
      const next = field === "type" || field === "subtype" || field === "item" ? { ...result, [field]: partial.content ?? "" } : result;
      return { result: next, progress: Math.min(75 + 2 * count, 95) };
    }
    case "sla": {
      const { impact, workflow, priority } = partial;
      const next = impact && workflow && priority ? { ...result, sla: { impact, workflow, priority } } : result;
      return { result: next, progress: Math.min(85 + 2 * count, 98) };
    }
    default:
      return { result, progress };
  }
}
