import type { Tone } from "../shared/formats";
import type { CallEvent } from "../history/historyTypes";

export interface CallSummary {
  call_id: string;
  status: string;
  start_time: string;
  end_time?: string;
  caller_name?: string;
  caller_number?: string;
  called_number?: string;
  direction: string;
  recording_file?: string;
  current_node?: string;
}

const text = (value: unknown) => (typeof value === "string" && value ? value : undefined);

/** The call as the first event describes it; the end comes from the first end event. */
export function callSummary(events: CallEvent[], routeCallId: string): CallSummary {
  const first = events[0];
  const data = first?.event_data ?? {};
  const ended = events.find((event) => event.event_type === "call_ended" || event.event_type === "call_disconnected");
  return {
    call_id: text(data.call_id) ?? routeCallId,
    status: text(data.status) ?? "unknown",
    start_time: text(data.timestamp) ?? first?.timestamp ?? "",
    end_time: ended?.timestamp,
    caller_name: text(data.caller_name),
    caller_number: text(data.caller_number),
    called_number: text(data.called_number),
    direction: text(data.direction) ?? (data.outbound === false ? "inbound" : "outbound"),
    recording_file: text(data.recording_file),
    current_node: text(data.current_node),
  };
}

/** "m:ss" between two times; "0:00" without both. */
export function elapsedText(start: string | null | undefined, end: string | null | undefined): string {
  if (!start || !end) return "0:00";
  const seconds = Math.max(0, Math.floor((new Date(end).getTime() - new Date(start).getTime()) / 1000));
  if (Number.isNaN(seconds)) return "0:00";
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
}

/** Session and session-call durations: "Ongoing" until there is an end. */
export function sessionDuration(start: string | null | undefined, end: string | null | undefined): string {
  if (!start) return "0:00";
  if (!end) return "Ongoing";
  return elapsedText(start, end);
}

export function callStatusTone(status: string): Tone {
  return ({ connected: "green", disconnected: "red", ringing: "yellow", transferred: "blue" } as Record<string, Tone>)[status] ?? "grey";
}

export function callEventTone(eventType: string): Tone {
  switch (eventType.toLowerCase()) {
    case "call_initiated":
    case "call_started":
      return "blue";
    case "call_answered":
    case "call_connected":
      return "green";
    case "call_ended":
    case "call_disconnected":
      return "red";
    case "call_transferred":
      return "purple";
    case "recording_started":
    case "recording_stopped":
      return "orange";
    default:
      return "grey";
  }
}

export function sessionStatusTone(status: string | null | undefined): Tone {
  switch (status) {
    case "completed":
      return "green";
    case "active":
    case "connected":
      return "blue";
    case "failed":
      return "red";
    case "ringing":
      return "yellow";
    default:
      return "grey";
  }
}

export function timelineTone(eventType: string): Tone {
  if (eventType === "call_started") return "green";
  if (eventType === "call_connected") return "blue";
  if (eventType === "call_ended") return "red";
  if (eventType.startsWith("queue_")) return "orange";
  if (eventType.startsWith("transfer_")) return "purple";
  if (eventType === "node_entered") return "cyan";
  return "grey";
}

export const spaced = (eventType: string) => eventType.replaceAll("_", " ");

const HIDDEN_KEYS = new Set(["timestamp", "event_type", "call_id"]);

/** "Event Data" lines: readable keys, objects as indented JSON. */
export function eventDataLines(data: Record<string, unknown> | null | undefined): [string, string][] {
  return Object.entries(data ?? {})
    .filter(([key]) => !HIDDEN_KEYS.has(key))
    .map(([key, value]) => [
      key
        .split("_")
        .map((word) => (word ? word[0].toUpperCase() + word.slice(1) : word))
        .join(" "),
      value !== null && typeof value === "object" ? JSON.stringify(value, null, 2) : String(value),
    ]);
}
