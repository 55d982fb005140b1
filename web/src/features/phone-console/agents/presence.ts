import { pagedEntries } from "../shared/queryText";

export type PresenceColour = "grey" | "green" | "red" | "amber" | "purple";

/** value, editor label, list label, badge colour; in the editor's order. */
export const PRESENCES: [value: string, editorLabel: string, listLabel: string, colour: PresenceColour][] = [
  ["offline", "Offline", "Offline", "grey"],
  ["available", "Available", "Available", "green"],
  ["busy", "Busy", "Busy", "red"],
  ["busyidle", "Busy Idle", "Busy", "red"],
  ["donotdisturb", "Do Not Disturb", "Do Not Disturb", "red"],
  ["away", "Away", "Away", "amber"],
  ["availableidle", "Available Idle", "Away", "amber"],
  ["berightback", "Be Right Back", "Be Right Back", "amber"],
  ["inacall", "In a Call", "In a Call", "purple"],
  ["inaconferencecall", "In a Conference Call", "In a Conference Call", "purple"],
  ["inameeting", "In a Meeting", "In a Meeting", "purple"],
  ["presenting", "Presenting", "Presenting", "purple"],
  ["offwork", "Off Work", "Off Work", "grey"],
  ["outofoffice", "Out of Office", "Out of Office", "grey"],
  ["inactive", "Inactive", "Inactive", "grey"],
  ["presenceunknown", "Presence Unknown", "Presence Unknown", "grey"],
];

/** The list's presence filter: every value but the two idle forms. */
export const PRESENCE_FILTER = PRESENCES.filter(([value]) => value !== "busyidle" && value !== "availableidle").map(([value, , label]) => ({
  value,
  label,
}));

const capitalised = (text: string) => (text ? text[0].toUpperCase() + text.slice(1) : text);

/** The list badge of a presence; spaced forms ("in a call") count as their value. */
export function presenceBadge(presence: string | null | undefined): { label: string; colour: PresenceColour } {
  const key = (presence ?? "").toLowerCase().replaceAll(" ", "");
  const known = PRESENCES.find(([value]) => value === key);
  return known ? { label: known[2], colour: known[3] } : { label: capitalised(presence ?? ""), colour: "grey" };
}

export const PRESENCE_COLOURS: Record<PresenceColour, string> = {
  grey: "border-transparent bg-gray-100 text-gray-800",
  green: "border-transparent bg-green-100 text-green-800",
  red: "border-transparent bg-red-100 text-red-800",
  amber: "border-transparent bg-amber-100 text-amber-800",
  purple: "border-transparent bg-purple-100 text-purple-800",
};

const SEARCHED_COLUMNS = ["agent_id", "uri", "teams_object_id", "email"];
const OWN_NAME_FILTERS = ["available", "presence", "is_teams"];

/** The agents query: paging and sort, the search, then column filters as more `search` values and the three own-name filters. */
export function agentQueryEntries(
  paging: { page: number; pageSize: number; sortBy: string; sortOrder: string },
  search: string | undefined,
  filters: Record<string, unknown>,
): ReturnType<typeof pagedEntries> {
  const entries = pagedEntries(paging, search);
  for (const key of SEARCHED_COLUMNS) if (filters[key]) entries.push(["search", String(filters[key])]);
  for (const key of OWN_NAME_FILTERS) if (filters[key] !== undefined && filters[key] !== "") entries.push([key, String(filters[key])]);
  return entries;
}

/** "{message}\nWarning: {warning}" for an accepted sign-in that came with a warning. */
export const warningToastText = (message: string | undefined, warning: string) => `${message ?? ""}\nWarning: ${warning}`;
