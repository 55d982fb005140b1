import { hasHolidayConditions } from "@/features/voice";

/** The definition a new workflow starts with. */
export const NEW_WORKFLOW_DEFINITION = JSON.stringify(
  {
    name: "New Workflow",
    start_node: "playback_0",
    nodes: {
      playback_0: { type: "playback", audio: "", next: "hangup_1" },
      hangup_1: { type: "hangup" },
    },
  },
  null,
  2,
);

/** The holiday state of a text, or undefined when the text does not parse. */
export function holidayStateOf(text: string): boolean | undefined {
  try {
    return hasHolidayConditions(JSON.parse(text));
  } catch {
    return undefined;
  }
}
