import type { Tone } from "../shared/formats";
import type { CallLeg } from "./historyTypes";

export type LegType = "Transferred" | "Agent Ring" | "Callback Member" | "Queue Member" | "Outbound Dial" | "Original Inbound" | "Direct";

const TRANSFER_NUMBER = /^(\+|%2B)\d{7,15}$/i;

const isTransfer = (leg: CallLeg) =>
  leg.direction === "outbound" && (leg.destination_number === "teams-transfer" || TRANSFER_NUMBER.test(leg.destination_number ?? ""));

/** What a leg was, by the first rule that holds. */
export function legType(leg: CallLeg): LegType {
  if (isTransfer(leg)) return "Transferred";
  if (leg.cc_side === "agent") return "Agent Ring";
  if (leg.cc_side === "member") return leg.is_callback ? "Callback Member" : "Queue Member";
  if (leg.direction === "outbound" && !leg.cc_side && leg.callback_id) return "Outbound Dial";
  if (leg.direction === "inbound" && !leg.cc_side) return "Original Inbound";
  return "Direct";
}

/** Who was at the other end of a leg, when known. */
export function otherParty(leg: CallLeg): string | null {
  if (legType(leg) === "Transferred") {
    if (leg.cc_agent) return leg.cc_agent;
    if (leg.destination_number === "teams-transfer") return null;
    return (leg.destination_number ?? "").replace(/%2B/gi, "+") || null;
  }
  return leg.cc_agent || null;
}

export const LEG_TYPE_TONES: Record<LegType, Tone> = {
  "Agent Ring": "blue",
  Transferred: "indigo",
  "Callback Member": "purple",
  "Queue Member": "green",
  "Outbound Dial": "orange",
  "Original Inbound": "grey",
  Direct: "grey",
};
