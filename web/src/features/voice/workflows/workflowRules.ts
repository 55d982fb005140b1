interface DefinitionNode {
  type?: unknown;
  conditions?: unknown;
}

/** True when some conditional node of a workflow definition has a holiday condition. */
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

/** Whether a definition text parses (empty counts as "{}") and whether it has holiday conditions. */
export function definitionState(text: string): { valid: boolean; holidays: boolean; definition?: unknown } {
  try {
    const definition: unknown = JSON.parse(text.trim() === "" ? "{}" : text);
    return { valid: true, holidays: hasHolidayConditions(definition), definition };
  } catch {
    return { valid: false, holidays: false };
  }
}

/** Why a workflow cannot be saved, in the order the checks run; null when it can. A definition is a JSON object. */
export function workflowSaveRefusal(name: string, definitionText: string): string | null {
  if (name.trim() === "") return "Workflow name is required";
  const state = definitionState(definitionText);
  if (!state.valid) return "Invalid JSON definition";
  const definition = state.definition;
  if (definition === null) return "Workflow definition cannot be empty";
  if (typeof definition !== "object" || Array.isArray(definition)) return "Invalid JSON definition";
  if (Object.keys(definition).length === 0) return "Workflow definition cannot be empty";
  return null;
}
