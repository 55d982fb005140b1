export type PresenceColour = "green" | "red" | "amber" | "purple" | "grey";

const PRESENCE: [string[], string, PresenceColour][] = [
  [["available"], "Available", "green"],
  [["busy", "busyidle"], "Busy", "red"],
  [["donotdisturb", "do not disturb"], "Do Not Disturb", "red"],
  [["away", "availableidle"], "Away", "amber"],
  [["berightback", "be right back"], "Be Right Back", "amber"],
  [["inacall", "in a call"], "In a Call", "purple"],
  [["inaconferencecall", "in a conference call"], "In a Conference Call", "purple"],
  [["inameeting", "in a meeting"], "In a Meeting", "purple"],
  [["presenting"], "Presenting", "purple"],
  [["offline"], "Offline", "grey"],
  [["offwork", "off work"], "Off Work", "grey"],
  [["outofoffice", "out of office"], "Out of Office", "grey"],
  [["inactive"], "Inactive", "grey"],
  [["presenceunknown", "presence unknown"], "Presence Unknown", "grey"],
];

/** A Teams presence value as a label and a colour. */
export function presenceOf(value: string | null | undefined): { label: string; colour: PresenceColour } {
  const text = value ?? "";
  const found = PRESENCE.find(([values]) => values.includes(text.toLowerCase()));
  if (found) return { label: found[1], colour: found[2] };
  return { label: text ? text[0]!.toUpperCase() + text.slice(1) : "Unknown", colour: "grey" };
}
