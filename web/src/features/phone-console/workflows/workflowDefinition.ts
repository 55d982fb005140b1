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

interface DefinitionNode {
  type?: unknown;
  conditions?: unknown;
}

/** True when some conditional node has a holiday condition. */
export function hasHolidayConditions(definition: unknown): boolean {
  if (!definition || typeof definition !== "object") return false;
  const nodes = (definition as { nodes?: unknown }).nodes;
  if (!nodes || typeof nodes !== "object") return false;
  return Object.values(nodes as Record<string, DefinitionNode>).some(
    (node) =>
      node?.type === "conditional" &&
      Array.isArray(node.conditions) &&
      node.conditions.some((condition: unknown) => (condition as { type?: unknown } | null)?.type === "holiday"),
  );
}

/** The holiday state of a text, or undefined when the text does not parse. */
export function holidayStateOf(text: string): boolean | undefined {
  try {
    return hasHolidayConditions(JSON.parse(text));
  } catch {
    return undefined;
  }
}
