import { useCallback, useEffect, useState, useSyncExternalStore } from "react";
import { useWebSocketContext } from "@/features/realtime";
import { voiceApi } from "@/features/voice";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { hudApi } from "../hudApi";
import { HudFeedStore, type HudFeedState } from "../hudFeedStore";
import { PRESENCE_MESSAGE_TYPES, readPresenceMessage, readPresenceSnapshot } from "../presenceFeed";

const CUSTOMER_ROLES = ["CLIENT", "CLIENT_ADMIN", "GUEST"];
const TRACKING_DELAY_MS = 100;

/** The wallboard's live data: the snapshot, realtime pushes and HUD queues, in a store the widgets read. */
export function useHudFeed() {
  const role = useSessionSelector((auth) => auth.user?.role);
  const staff = role !== undefined && !CUSTOMER_ROLES.includes(role);
  const { addMessageListener, send, isConnected, connectionId } = useWebSocketContext();
  const [store] = useState(() => new HudFeedStore(undefined, staff));

  const refresh = useCallback(async () => {
    store.setLoading(true);
    try {
      store.load(readPresenceSnapshot(await hudApi.getPresenceSnapshot()));
    } catch (failure) {
      console.error("Error loading presence data:", failure);
      store.fail("Failed to load presence data");
    }
  }, [store]);

  useEffect(() => {
    const timer = setTimeout(() => store.startTracking(), TRACKING_DELAY_MS);
    voiceApi.getHudQueues().then(
      (queues) => store.setHudQueues(Array.isArray(queues) ? queues : []),
      (failure) => console.error("Error loading HUD queues:", failure),
    );
    return () => {
      clearTimeout(timer);
      store.dispose();
    };
  }, [store]);

  useEffect(() => {
    if (staff) void refresh();
  }, [staff, refresh]);

  useEffect(() => {
    if (!staff || !isConnected) return;
    const stop = addMessageListener((message) => {
      if (!PRESENCE_MESSAGE_TYPES.includes(message.type)) return;
      try {
        store.push(readPresenceMessage(message));
      } catch (failure) {
        console.error("Error parsing WebSocket message in HudPage:", failure);
      }
    });
    send({ type: "subscribe_presence_updates" });
    return () => {
      stop();
      send({ type: "unsubscribe_presence_updates" });
      store.forgetPrevious();
    };
  }, [staff, isConnected, connectionId, addMessageListener, send, store]);

  return { store, connected: isConnected, refresh };
}

/** One part of the feed; the reader renders again only when that part changes. */
export function useFeed<T>(store: HudFeedStore, select: (state: HudFeedState) => T): T {
  return useSyncExternalStore(store.subscribe, () => select(store.get()));
}
