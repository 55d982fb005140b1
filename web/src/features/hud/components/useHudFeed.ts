import { useCallback, useEffect, useRef, useState } from "react";
import { useWebSocketContext } from "@/features/realtime";
import { voiceApi, type HudQueue } from "@/features/voice";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { hudApi } from "../hudApi";
import type { ChatActivity, PhoneActivity, PresenceEntry, PresenceMap, QueueItem } from "../hudTypes";
import { PRESENCE_MESSAGE_TYPES, readPresenceMessage, readPresenceSnapshot, type PresenceUpdate } from "../presenceFeed";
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
  const { socket, isConnected, connectionId } = useWebSocketContext();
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

  const apply = useCallback(
    (update: PresenceUpdate) => {
      const before = previous.current;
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

  const refresh = useCallback(async () => {
    setLoading(true);
    try {
      apply(readPresenceSnapshot(await hudApi.getPresenceSnapshot()));
    } catch (failure) {
      console.error("Error loading presence data:", failure);
      setError("Failed to load presence data");
      setLoading(false);
    }
  }, [apply]);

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
    if (!staff || !socket || !isConnected) return;
    const onMessage = (event: MessageEvent) => {
      try {
        const message = JSON.parse(String(event.data));
        if (PRESENCE_MESSAGE_TYPES.includes(message?.type)) apply(readPresenceMessage(message));
      } catch (failure) {
        console.error("Error parsing WebSocket message in HudPage:", failure);
      }
    };
    socket.addEventListener("message", onMessage);
    socket.send(JSON.stringify({ type: "subscribe_presence_updates" }));
    return () => {
      socket.removeEventListener("message", onMessage);
      if (socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify({ type: "unsubscribe_presence_updates" }));
      previous.current = { presence: null, items: null };
    };
  }, [staff, socket, isConnected, connectionId, apply]);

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
