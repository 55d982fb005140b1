import { UNMAPPED_PRIORITY } from "./boardPreferenceTypes";

/** The application priority a PSA priority maps to; unmapped ones count as "Standard" without being stored. */
export const mappedPriority = (map: Record<string, string>, psaPriorityId: number) => map[String(psaPriorityId)] ?? UNMAPPED_PRIORITY;

export const withMapping = (map: Record<string, string>, psaPriorityId: number, priority: string) => ({
  ...map,
  [String(psaPriorityId)]: priority,
});
