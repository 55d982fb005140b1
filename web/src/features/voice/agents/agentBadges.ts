import type { Tone } from "../shared/formats";

export const AGENT_STATUSES = ["AVAILABLE", "OFFLINE", "BUSY"] as const;

export function statusTone(status: string | null | undefined): Tone {
  switch ((status ?? "").toUpperCase()) {
    case "AVAILABLE":
      return "primary";
    case "OFFLINE":
      return "muted";
    case "BUSY":
      return "destructive";
    default:
      return "outline";
  }
}

export function presenceTone(presence: string | null | undefined): Tone {
  const text = (presence ?? "").toLowerCase();
  if (text.includes("available") || text.includes("online")) return "primary";
  if (text.includes("busy") || text.includes("dnd")) return "destructive";
  if (text.includes("away")) return "muted";
  return "outline";
}
