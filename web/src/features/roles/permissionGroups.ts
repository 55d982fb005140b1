import type { PermissionMap } from "./types";

export interface PermissionGroup {
  heading: string;
  entries: { code: string; label: string; enabled: boolean }[];
}

/** Labelled entries grouped by the code's first word, groups in the order they first occur. */
export function groupPermissions(map: PermissionMap): PermissionGroup[] {
  const groups = new Map<string, PermissionGroup>();
  for (const [code, entry] of Object.entries(map)) {
    if (!entry.name) continue;
    const key = code.split("_")[0]!;
    const group = groups.get(key) ?? { heading: key.charAt(0).toUpperCase() + key.slice(1), entries: [] };
    group.entries.push({ code, label: entry.name, enabled: entry.enabled });
    groups.set(key, group);
  }
  return [...groups.values()];
}

export function hasChanges(working: PermissionMap, baseline: PermissionMap): boolean {
  return Object.entries(working).some(([code, entry]) => entry.enabled !== baseline[code]?.enabled);
}

export function allSelected(catalogue: string[], working: PermissionMap): boolean {
  return catalogue.length > 0 && catalogue.every((code) => working[code]?.enabled === true);
}

/** Turns on every catalogue code the role's map holds; codes missing from the map stay missing. */
export function selectAll(working: PermissionMap, catalogue: string[]): { next: PermissionMap; turnedOn: number } {
  const next = { ...working };
  let turnedOn = 0;
  for (const code of catalogue) {
    const entry = next[code];
    if (entry && !entry.enabled) {
      next[code] = { ...entry, enabled: true };
      turnedOn += 1;
    }
  }
  return { next, turnedOn };
}

/** What Save sends: every code of the map, labelled or not, with its `enabled` value. */
export function savedPermissions(working: PermissionMap): Record<string, boolean> {
  return Object.fromEntries(Object.entries(working).map(([code, entry]) => [code, entry.enabled]));
}
