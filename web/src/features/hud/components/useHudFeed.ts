import { useCallback, useEffect, useRef, useState } from "react";
import { useWebSocketContext } from "@/features/realtime";
import { voiceApi, type HudQueue } from "@/features/voice";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { hudApi } from "../hudApi";
import type { ChatActivity, PhoneActivity, PresenceEntry, PresenceMap, QueueItem } from "../hudTypes";
import { coalesceUpdates, PRESENCE_MESSAGE_TYPES, readPresenceMessage, readPresenceSnapshot, type PresenceUpdate } from "../presenceFeed";
import { shareUnchangedEntries, shareUnchangedItems } from "../sharedRecords";
import { mergeQueueItems, queueItemKey } from "../wallboardRules";
import { useTransientKeys } from "./useTransientKeys";

const CUSTOMER_ROLES = ["CLIENT", "CLIENT_ADMIN", "GUEST"];
const TRACKING_DELAY_MS = 100;
const CHANGE_MARK_MS = 1000;
const DEPARTURE_MS = 400;

const changedKeys = (before: PresenceMap, after: PresenceMap) =>
  Object.keys(after).filter((key) => {
    const old = before[key];
    const now = after[key]!;
    return !old || old.availability !== now.availability || old.activity !== now.activity || old.display_name !== now.display_name;
  });

/** The wallboard's live data: snapshot, realtime pushes, HUD queues, and the change and departure marks. */
export function useHudFeed() {
  const role = useSessionSelector((auth) => auth.user?.role);
  const staff = role !== undefined && !CUSTOMER_ROLES.includes(role);
  const { addMessageListener, send, isConnected, connectionId } = useWebSocketContext();
  const [presence, setPresence] = useState<PresenceMap | null>(null);
  const [calls, setCalls] = useState<PhoneActivity[]>([]);
  const [chats, setChats] = useState<ChatActivity[]>([]);
  const [hudQueues, setHudQueues] = useState<HudQueue[]>([]);
  const [loading, setLoading] = useState(staff);
  const [error, setError] = useState<string | null>(null);
  const [lastUpdate, setLastUpdate] = useState(() => Date.now());
  const { marks: changed, mark: markChanged } = useTransientKeys();
  const { marks: departedPresence, mark: markDepartedPresence } = useTransientKeys<PresenceEntry>();
  const { marks: departedItems, mark: markDepartedItems } = useTransientKeys<QueueItem>();
  const tracking = useRef(false);
  const previous = useRef<{ presence: PresenceMap | null; items: QueueItem[] | null }>({ presence: null, items: null });
  const lists = useRef<{ calls: PhoneActivity[]; chats: ChatActivity[] }>({ calls: [], chats: [] });
  const shown = useRef<PresenceMap | null>(null);
  const pending = useRef<{ update: PresenceUpdate | null; frame: number | null }>({ update: null, frame: null });

  const apply = useCallback(
    (incoming: PresenceUpdate) => {
      const before = previous.current;
      const update: PresenceUpdate = {
        presence: incoming.presence && shareUnchangedEntries(shown.current, incoming.presence),
        calls: incoming.calls && shareUnchangedItems(lists.current.calls, incoming.calls, (call) => `${call.call_id}-${call.queue_id}`),
        chats: shareUnchangedItems(lists.current.chats, incoming.chats, (chat) => String(chat.chat_id)),
      };
      if (update.presence) {
        if (tracking.current && before.presence) {
          markChanged(
            changedKeys(before.presence, update.presence).map((key) => [key, true]),
            CHANGE_MARK_MS,
          );
          const gone = Object.keys(before.presence).filter((key) => !(key in update.presence!));
          markDepartedPresence(
            gone.map((key) => [key, before.presence![key]!]),
            DEPARTURE_MS,
          );
        }
        previous.current = { ...previous.current, presence: update.presence };
        shown.current = update.presence;
        setPresence(update.presence);
      }
      const nextCalls = update.calls ?? lists.current.calls;
      lists.current = { calls: nextCalls, chats: update.chats };
      const items = mergeQueueItems(nextCalls, update.chats).items;
      if (tracking.current && before.items) {
        const oldKeys = new Set(before.items.map(queueItemKey));
        const newKeys = new Set(items.map(queueItemKey));
        markChanged(
          items.filter((item) => !oldKeys.has(queueItemKey(item))).map((item) => [queueItemKey(item), true]),
          CHANGE_MARK_MS,
        );
        markDepartedItems(
          before.items.filter((item) => !newKeys.has(queueItemKey(item))).map((item) => [queueItemKey(item), item]),
          DEPARTURE_MS,
        );
      }
      previous.current = { ...previous.current, items };
      setCalls(nextCalls);
      setChats(update.chats);
      setLastUpdate(Date.now());
      setLoading(false);
      setError(null);
    },
    [markChanged, markDepartedPresence, markDepartedItems],
  );

  // A push waits for the next frame; pushes arriving meanwhile fold into it, so the board shows the latest
  // state once a frame however fast the feed runs.
  const dropPending = useCallback(() => {
    if (pending.current.frame !== null) cancelAnimationFrame(pending.current.frame);
    pending.current = { update: null, frame: null };
  }, []);
  const applySoon = useCallback(
    (update: PresenceUpdate) => {
      const waiting = pending.current;
      waiting.update = coalesceUpdates(waiting.update, update);
      if (waiting.frame !== null) return;
      waiting.frame = requestAnimationFrame(() => {
        const latest = pending.current.update;
        pending.current = { update: null, frame: null };
        if (latest) apply(latest);
      });
    },
    [apply],
  );

  const refresh = useCallback(async () => {
    setLoading(true);
    try {
      const snapshot = readPresenceSnapshot(await hudApi.getPresenceSnapshot());
      // The snapshot arrived after any push still waiting: it wins.
      dropPending();
      apply(snapshot);
    } catch (failure) {
      console.error("Error loading presence data:", failure);
      setError("Failed to load presence data");
      setLoading(false);
    }
  }, [apply, dropPending]);

  useEffect(() => {
    const timer = setTimeout(() => (tracking.current = true), TRACKING_DELAY_MS);
    voiceApi.getHudQueues().then(
      (queues) => setHudQueues(Array.isArray(queues) ? queues : []),
      (failure) => console.error("Error loading HUD queues:", failure),
    );
    return () => clearTimeout(timer);
  }, []);

  useEffect(() => {
    if (staff) void refresh();
  }, [staff, refresh]);

  useEffect(() => {
    if (!staff || !isConnected) return;
    const stop = addMessageListener((message) => {
      if (!PRESENCE_MESSAGE_TYPES.includes(message.type)) return;
      try {
        applySoon(readPresenceMessage(message));
      } catch (failure) {
        console.error("Error parsing WebSocket message in HudPage:", failure);
      }
    });
    send({ type: "subscribe_presence_updates" });
    return () => {
      stop();
      send({ type: "unsubscribe_presence_updates" });
      previous.current = { presence: null, items: null };
    };
  }, [staff, isConnected, connectionId, addMessageListener, send, applySoon]);

  useEffect(() => dropPending, [dropPending]);

  return {
    presence,
    departedPresence,
    calls,
    chats,
    departedItems,
    changed,
    hudQueues,
    loading,
    error,
    lastUpdate,
    connected: isConnected,
    refresh,
  };
}

export type HudFeed = ReturnType<typeof useHudFeed>;
