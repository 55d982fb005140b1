import type { PhoneActivity } from "../hudTypes";

/** North American numbers as (AAA) BBB-CCCC or BBB-CCCC; anything else as received. */
export function formatPhone(text: string | null | undefined): string {
  const raw = text ?? "";
  let digits = raw.replace(/\D/g, "");
  if (digits.length === 11 && digits.startsWith("1")) digits = digits.slice(1);
  if (digits.length === 10) return `(${digits.slice(0, 3)}) ${digits.slice(3, 6)}-${digits.slice(6)}`;
  if (digits.length === 7) return `${digits.slice(0, 3)}-${digits.slice(3)}`;
  return raw;
}

const elapsedSeconds = (since: string | null | undefined, now: number) => {
  const start = since ? Date.parse(since) : NaN;
  return Number.isNaN(start) ? null : Math.max(0, Math.floor((now - start) / 1000));
};

/** Time in the current presence state: days and hours drop the seconds. */
export function timeInState(since: string | null | undefined, now: number): string {
  const total = elapsedSeconds(since, now) ?? 0;
  const d = Math.floor(total / 86400);
  const h = Math.floor((total % 86400) / 3600);
  const m = Math.floor((total % 3600) / 60);
  const s = total % 60;
  if (d > 0) return `${d}d ${h}h ${m}m`;
  if (h > 0) return `${h}h ${m}m ${s}s`;
  if (m > 0) return `${m}m ${s}s`;
  return `${s}s`;
}

export type WaitTone = "urgent" | "warning" | "calm";

/** Wait in queue, and its tone: five minutes or more urgent, two or more a warning. */
export function waitTime(since: string | null | undefined, now: number): { text: string; tone: WaitTone } {
  const total = elapsedSeconds(since, now);
  if (total === null) return { text: "0s", tone: "calm" };
  const h = Math.floor(total / 3600);
  const m = Math.floor((total % 3600) / 60);
  const s = total % 60;
  const text = h > 0 ? `${h}h ${m}m` : m > 0 ? `${m}m ${s}s` : `${s}s`;
  const tone = total >= 300 ? "urgent" : total >= 120 ? "warning" : "calm";
  return { text, tone };
}

export const recordingTime = (seconds: number) => {
  const whole = Math.max(0, Math.floor(seconds || 0));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
};

/** A SIP address down to its user part: no "sip:" in front, nothing from the "@". */
export const sipUserPart = (uri: string) => uri.replace(/^sip:/i, "").split("@")[0]!;

export type SupervisionDestination =
  { kind: "phone"; number: string } | { kind: "agent"; sipUri?: string | null; agentId: string } | { kind: "mine"; uri: string };

/** Where the supervisor listens or whispers from. */
export function supervisorEndpoint(destination: SupervisionDestination): string {
  if (destination.kind === "phone") return destination.number.replace(/\D/g, "");
  if (destination.kind === "agent") return sipUserPart(destination.sipUri || destination.agentId);
  return sipUserPart(destination.uri);
}

const withoutSr = (text: string | null | undefined) => (text ? text.replace(/^sr-/i, "") : "");

/** The ticket a call card links to, or null when the call names none. */
export function callTicketBadge(call: PhoneActivity): { ticket: string; summary: string } | null {
  const meta = call.metadata ?? {};
  if (!call.ticket_id && !call.ticket_number && !meta.ticket_id) return null;
  const ticket =
    withoutSr(call.ticket_number) || String(call.ticket_id ?? "") || withoutSr(meta.ticket_number) || String(meta.ticket_id ?? "");
  return { ticket, summary: call.ticket_summary || meta.ticket_summary || "" };
}

/** Agent card initials: first character of the first and of the last word. */
export function agentInitials(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return "";
  return words.length === 1 ? words[0]![0]!.toUpperCase() : (words[0]![0]! + words[words.length - 1]![0]!).toUpperCase();
}

type Colour = "green" | "red" | "yellow" | "grey" | "lightgrey";
const LOOKS: Record<string, { dot: Colour; mark: Colour; phone?: boolean; label: string }> = {
  available: { dot: "green", mark: "green", label: "Available" },
  busy: { dot: "red", mark: "red", label: "Busy" },
  donotdisturb: { dot: "red", mark: "red", label: "Do Not Disturb" },
  away: { dot: "yellow", mark: "yellow", label: "Away" },
  berightback: { dot: "yellow", mark: "yellow", label: "Be Right Back" },
  inacall: { dot: "red", mark: "red", phone: true, label: "In a Call" },
  inaconferencecall: { dot: "red", mark: "red", phone: true, label: "In a Conference Call" },
  inameeting: { dot: "red", mark: "red", phone: true, label: "In a Meeting" },
  presenting: { dot: "red", mark: "red", phone: true, label: "Presenting" },
  offline: { dot: "grey", mark: "grey", label: "Offline" },
  offwork: { dot: "grey", mark: "grey", label: "Off Work" },
  outofoffice: { dot: "grey", mark: "grey", label: "Out of Office" },
  inactive: { dot: "lightgrey", mark: "grey", label: "Inactive" },
  presenceunknown: { dot: "lightgrey", mark: "lightgrey", label: "Presence Unknown" },
};

export const COLOUR_CLASS: Record<Colour, string> = {
  green: "bg-green-500 text-green-500",
  red: "bg-red-500 text-red-500",
  yellow: "bg-yellow-500 text-yellow-500",
  grey: "bg-gray-500 text-gray-500",
  lightgrey: "bg-gray-300 text-gray-300",
};

export const presenceDot = (availability: string) => LOOKS[availability.toLowerCase()]?.dot ?? "lightgrey";
export const presenceMark = (availability: string) => {
  const look = LOOKS[availability.toLowerCase()];
  return { colour: look?.mark ?? "lightgrey", text: look?.phone ? "📞" : "●" };
};
export const activityLabel = (activity: string) =>
  LOOKS[activity.toLowerCase()]?.label ?? (activity ? activity.charAt(0).toUpperCase() + activity.slice(1) : "");
