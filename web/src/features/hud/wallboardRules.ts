import type { ChatActivity, HudWidget, PhoneActivity, PresenceEntry, PresenceMap, QueueItem } from "./hudTypes";

const lower = (text: string | null | undefined) => (text ?? "").toLowerCase();
const timeOf = (text: string | null | undefined) => {
  const value = text ? Date.parse(text) : NaN;
  return Number.isNaN(value) ? 0 : value;
};

/** The entries a presence widget shows, newest change first. */
export function filterPresence(
  presence: PresenceMap,
  widget: Pick<HudWidget, "statusFilter" | "nameFilter">,
  chosenQueues: string[],
): [string, PresenceEntry][] {
  const statuses = (widget.statusFilter ?? []).map(lower);
  const name = lower(widget.nameFilter);
  return Object.entries(presence)
    .filter(([, entry]) => {
      if (statuses.length > 0 && !statuses.includes(lower(entry.activity))) return false;
      if (name && !lower(entry.display_name).includes(name)) return false;
      if (chosenQueues.length > 0 && !(entry.signed_in_queues ?? []).some((queue) => chosenQueues.includes(queue))) return false;
      return entry.availability !== "PresenceUnknown" || statuses.includes("presenceunknown");
    })
    .map((pair) => ({ pair, time: timeOf(pair[1].last_updated) }))
    .sort((a, b) => b.time - a.time)
    .map(({ pair }) => pair);
}

const BUSY = ["Busy", "InACall", "InAMeeting", "InAConferenceCall", "Presenting"];

export function presenceStats(presence: PresenceMap) {
  const entries = Object.values(presence);
  return {
    total: entries.length,
    available: entries.filter((entry) => entry.availability === "Available").length,
    busy: entries.filter((entry) => BUSY.includes(entry.availability)).length,
  };
}

export const byEntryTime = (a: QueueItem, b: QueueItem) => timeOf(a.entry_time) - timeOf(b.entry_time);

export const queueItemKey = (item: QueueItem) =>
  item.activity_type === "call" ? `call-${item.call_id}-${item.queue_id}` : `chat-${item.chat_id}`;

// The same call or chat record gives the same queue item, so that its card can skip its render.
const tagged = new WeakMap<PhoneActivity | ChatActivity, QueueItem>();
function asItem(record: PhoneActivity | ChatActivity, activity_type: "call" | "chat"): QueueItem {
  let item = tagged.get(record);
  if (!item) {
    item = { ...record, activity_type } as QueueItem;
    tagged.set(record, item);
  }
  return item;
}

/** Calls and chats, oldest first, with which ones are first in their queue as the lists came in. */
export function mergeQueueItems(calls: PhoneActivity[], chats: ChatActivity[]): { items: QueueItem[]; firstInQueue: Set<string> } {
  const firstInQueue = new Set<string>();
  const items: QueueItem[] = [...calls.map((call) => asItem(call, "call")), ...chats.map((chat) => asItem(chat, "chat"))];
  if (items[0]?.activity_type === "call") firstInQueue.add(queueItemKey(items[0]));
  const seenChatQueues = new Set<unknown>();
  for (const item of items) {
    if (item.activity_type !== "chat" || seenChatQueues.has(item.queue_id)) continue;
    seenChatQueues.add(item.queue_id);
    firstInQueue.add(queueItemKey(item));
  }
  items.sort(byEntryTime);
  return { items, firstInQueue };
}

export const ACTIVITY_TYPES = ["Call Me", "Save Spot", "Voice", "Chat"];

function activityTypeOf(item: QueueItem): string {
  if (item.activity_type === "chat") return "Chat";
  if (item.is_callback) return "Call Me";
  if (item.save_spot_used) return "Save Spot";
  return "Voice";
}

/** The items a queue activity widget shows for its text and the page-lived activity and queue choices. */
export function filterQueueItems(items: QueueItem[], nameFilter: string, activityTypes: string[], queues: string[]): QueueItem[] {
  const text = lower(nameFilter);
  return items.filter((item) => {
    const who = item.activity_type === "call" ? item.caller_name : item.client_name;
    if (text && !lower(who).includes(text) && !lower(item.queue_name).includes(text)) return false;
    if (activityTypes.length > 0 && !activityTypes.includes(activityTypeOf(item))) return false;
    return queues.length === 0 || queues.includes(item.queue_name ?? "");
  });
}

export interface HudAlert {
  key: string;
  level: "warning" | "error";
  message: string;
  time: number;
}

const LONG_WAIT_MS = 5 * 60_000;

/** Long waits (over five minutes) and a lost connection, newest first. */
export function buildAlerts(items: QueueItem[], connected: boolean, now: number): HudAlert[] {
  const alerts: HudAlert[] = [];
  for (const item of items) {
    const entered = timeOf(item.entry_time);
    if (!entered || now - entered <= LONG_WAIT_MS) continue;
    const minutes = Math.round((now - entered) / 60_000);
    const name = (item.activity_type === "call" ? item.caller_name : item.client_name) || "Unknown";
    alerts.push({
      key: item.activity_type === "call" ? `long-wait-${item.call_id}` : `long-wait-chat-${item.chat_id}`,
      level: "warning",
      message: `${name} waiting ${minutes}m in ${item.queue_name ?? ""}`,
      time: entered,
    });
  }
  if (!connected)
    alerts.push({ key: "websocket-disconnected", level: "error", message: "WebSocket connection lost - data may be stale", time: now });
  return alerts.sort((a, b) => b.time - a.time);
}

/** "Updated:" age of the last data. */
export function updatedAgo(last: number, now: number): string {
  const seconds = Math.max(0, Math.floor((now - last) / 1000));
  if (seconds < 60) return `${seconds}s ago`;
  if (seconds < 3600) return `${Math.floor(seconds / 60)}m ago`;
  return `${Math.floor(seconds / 3600)}h ago`;
}
