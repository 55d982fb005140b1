import type { ChatActivity, PhoneActivity, PresenceMap } from "./hudTypes";

export interface PresenceUpdate {
  presence?: PresenceMap;
  calls?: PhoneActivity[];
  chats: ChatActivity[];
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);
const listOrEmpty = <T>(value: unknown): T[] => (Array.isArray(value) ? (value as T[]) : []);

/** A "presence_data" or "hud_presence_update" message: each list under its first present name. */
export function readPresenceMessage(message: Record<string, unknown>): PresenceUpdate {
  const presence = message.presence_data ?? message.presence;
  const callsKey = ["phone_activity", "queue_activity_data", "queue_activity"].find((key) => message[key] !== undefined);
  return {
    presence: isObject(presence) ? (presence as PresenceMap) : undefined,
    calls: callsKey ? listOrEmpty<PhoneActivity>(message[callsKey]) : undefined,
    chats: listOrEmpty<ChatActivity>(message.chat_activity),
  };
}

/** The snapshot answer: `phone_activity` or else `queue_activity`; missing or odd lists count as empty. */
export function readPresenceSnapshot(body: Record<string, unknown>): Required<PresenceUpdate> {
  return {
    presence: isObject(body.presence) ? (body.presence as PresenceMap) : {},
    calls: listOrEmpty<PhoneActivity>(body.phone_activity ?? body.queue_activity),
    chats: listOrEmpty<ChatActivity>(body.chat_activity),
  };
}

export const PRESENCE_MESSAGE_TYPES = ["presence_data", "hud_presence_update"];

/**
 * Two updates not yet shown, as one: the later wins, but a list or map the later one leaves out (meaning
 * "unchanged") is taken from the earlier, so that nothing of the latest state is lost.
 */
export function coalesceUpdates(earlier: PresenceUpdate | null, later: PresenceUpdate): PresenceUpdate {
  if (!earlier) return later;
  return { presence: later.presence ?? earlier.presence, calls: later.calls ?? earlier.calls, chats: later.chats };
}
