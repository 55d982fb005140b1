import type { HudQueue } from "@/features/voice";
import type { ChatActivity, PhoneActivity, PresenceEntry, PresenceMap, QueueItem } from "./hudTypes";
import { coalesceUpdates, type PresenceUpdate } from "./presenceFeed";
import { shareUnchangedEntries, shareUnchangedItems } from "./sharedRecords";
import { byEntryTime, mergeQueueItems, queueItemKey } from "./wallboardRules";

export const CHANGE_MARK_MS = 1000;
export const DEPARTURE_MS = 400;

/** A card that came onto the board, or one whose shown state changed. */
export type CardMark = "new" | "changed";

export interface HudFeedState {
  /** The latest presence map; null until the first snapshot or push. */
  presence: PresenceMap | null;
  calls: PhoneActivity[];
  chats: ChatActivity[];
  /** The latest presence plus the entries that left and are sliding out. */
  shownPresence: PresenceMap;
  /** Live and departing queue items, oldest first. */
  items: QueueItem[];
  firstInQueue: ReadonlySet<string>;
  leavingKeys: ReadonlySet<string>;
  marks: ReadonlyMap<string, CardMark>;
  hudQueues: HudQueue[];
  loading: boolean;
  error: string | null;
  lastUpdate: number;
}

/** What the store needs of the page: frames, timers and the clock (fakes in tests). */
export interface FeedScheduler {
  frame(run: () => void): () => void;
  timer(run: () => void, ms: number): () => void;
  now(): number;
}

export const browserScheduler: FeedScheduler = {
  frame(run) {
    const id = requestAnimationFrame(run);
    return () => cancelAnimationFrame(id);
  },
  timer(run, ms) {
    const id = setTimeout(run, ms);
    return () => clearTimeout(id);
  },
  now: () => Date.now(),
};

interface Timed<T> {
  value: T;
  until: number;
}

const shownKey = (entry: PresenceEntry) => `${entry.availability}\u0000${entry.activity}\u0000${entry.display_name}`;

/**
 * The wallboard's live data outside React. Pushes wait for the next frame and fold into one; the change and
 * departure marks run out on the same frames, so the board renders at most once a frame however busy the
 * feed, and only the parts that read what changed render at all.
 */
export class HudFeedStore {
  private state: HudFeedState;
  private readonly listeners = new Set<() => void>();
  private pending: PresenceUpdate | null = null;
  private cancelFrame: (() => void) | null = null;
  private cancelExpiry: (() => void) | null = null;
  private expiryAt = Infinity;
  private marks = new Map<string, Timed<CardMark>>();
  private departedPresence = new Map<string, Timed<PresenceEntry>>();
  private departedItems = new Map<string, Timed<QueueItem>>();
  /** What change marks compare against; forgotten when a subscription ends. */
  private previous: { presence: PresenceMap | null; items: QueueItem[] | null } = { presence: null, items: null };
  private tracking = false;

  constructor(
    private readonly scheduler: FeedScheduler = browserScheduler,
    loading = false,
  ) {
    this.state = {
      presence: null,
      calls: [],
      chats: [],
      shownPresence: {},
      items: [],
      firstInQueue: new Set(),
      leavingKeys: new Set(),
      marks: new Map(),
      hudQueues: [],
      loading,
      error: null,
      lastUpdate: scheduler.now(),
    };
  }

  get = (): HudFeedState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  /** From now on, updates mark what they change. */
  startTracking(): void {
    this.tracking = true;
  }

  /** The subscription ended: the next update is a fresh start, not a change. */
  forgetPrevious(): void {
    this.previous = { presence: null, items: null };
  }

  /** A realtime update: shown on the next frame, folded with any others that arrive before it. */
  push(update: PresenceUpdate): void {
    this.pending = coalesceUpdates(this.pending, update);
    this.requestFrame();
  }

  /** A snapshot: shown at once, and it wins over any push still waiting. */
  load(update: PresenceUpdate): void {
    this.pending = null;
    this.apply(update);
    this.publish();
  }

  setLoading(loading: boolean): void {
    this.patch({ loading });
  }

  fail(error: string): void {
    this.patch({ error, loading: false });
  }

  setHudQueues(hudQueues: HudQueue[]): void {
    this.patch({ hudQueues });
  }

  /** The page closed: nothing waits for a frame or a timer any more. */
  dispose(): void {
    this.cancelFrame?.();
    this.cancelExpiry?.();
    this.cancelFrame = this.cancelExpiry = null;
    this.expiryAt = Infinity;
    this.pending = null;
  }

  private patch(change: Partial<HudFeedState>): void {
    this.state = { ...this.state, ...change };
    this.emit();
  }

  private emit(): void {
    this.listeners.forEach((listener) => listener());
  }

  private requestFrame(): void {
    if (this.cancelFrame) return;
    this.cancelFrame = this.scheduler.frame(() => {
      this.cancelFrame = null;
      const update = this.pending;
      this.pending = null;
      if (update) this.apply(update);
      this.publish();
    });
  }

  private apply(incoming: PresenceUpdate): void {
    const now = this.scheduler.now();
    const before = this.previous;
    const presence = incoming.presence && shareUnchangedEntries(this.state.presence, incoming.presence);
    const calls = incoming.calls
      ? shareUnchangedItems(this.state.calls, incoming.calls, (call) => `${call.call_id}-${call.queue_id}`)
      : this.state.calls;
    const chats = shareUnchangedItems(this.state.chats, incoming.chats, (chat) => String(chat.chat_id));
    const { items } = mergeQueueItems(calls, chats);

    if (presence) {
      if (this.tracking && before.presence) {
        for (const [key, entry] of Object.entries(presence)) {
          const old = before.presence[key];
          if (!old) this.mark(key, "new", now);
          else if (old !== entry && shownKey(old) !== shownKey(entry)) this.mark(key, "changed", now);
        }
        for (const [key, entry] of Object.entries(before.presence))
          if (!(key in presence)) this.departedPresence.set(key, { value: entry, until: now + DEPARTURE_MS });
      }
      this.previous = { ...this.previous, presence };
    }
    if (this.tracking && before.items) {
      const oldKeys = new Set(before.items.map(queueItemKey));
      const newKeys = new Set(items.map(queueItemKey));
      for (const item of items) if (!oldKeys.has(queueItemKey(item))) this.mark(queueItemKey(item), "new", now);
      for (const item of before.items)
        if (!newKeys.has(queueItemKey(item))) this.departedItems.set(queueItemKey(item), { value: item, until: now + DEPARTURE_MS });
    }
    this.previous = { ...this.previous, items };
    this.state = {
      ...this.state,
      presence: presence ?? this.state.presence,
      calls,
      chats,
      lastUpdate: now,
      loading: false,
      error: null,
    };
  }

  private mark(key: string, kind: CardMark, now: number): void {
    // A card still sliding in as new stays new until its mark runs out.
    const held = this.marks.get(key);
    this.marks.set(key, { value: held?.value === "new" && kind === "changed" ? "new" : kind, until: now + CHANGE_MARK_MS });
  }

  /** Drops the marks that ran out, derives what the widgets read and tells the readers. */
  private publish(): void {
    const now = this.scheduler.now();
    for (const timed of [this.marks, this.departedPresence, this.departedItems] as Map<string, Timed<unknown>>[])
      for (const [key, { until }] of timed) if (until <= now) timed.delete(key);

    const { presence, calls, chats } = this.state;
    const { items, firstInQueue } = mergeQueueItems(calls, chats);
    const liveKeys = new Set(items.map(queueItemKey));
    const leavingItems = [...this.departedItems].filter(([key]) => !liveKeys.has(key)).map(([, { value }]) => value);
    const departed = [...this.departedPresence].filter(([key]) => !(presence && key in presence));
    const shownPresence = departed.length
      ? { ...Object.fromEntries(departed.map(([key, { value }]) => [key, value])), ...(presence ?? {}) }
      : (presence ?? {});
    this.state = {
      ...this.state,
      shownPresence,
      items: leavingItems.length ? [...items, ...leavingItems].sort(byEntryTime) : items,
      firstInQueue,
      leavingKeys: new Set([...departed.map(([key]) => key), ...leavingItems.map(queueItemKey)]),
      marks: new Map([...this.marks].map(([key, { value }]) => [key, value])),
    };
    this.scheduleExpiry(now);
    this.emit();
  }

  private scheduleExpiry(now: number): void {
    let next = Infinity;
    for (const timed of [this.marks, this.departedPresence, this.departedItems] as Map<string, Timed<unknown>>[])
      for (const { until } of timed.values()) next = Math.min(next, until);
    if (next === this.expiryAt) return;
    this.cancelExpiry?.();
    this.cancelExpiry = null;
    this.expiryAt = next;
    if (next === Infinity) return;
    this.cancelExpiry = this.scheduler.timer(
      () => {
        this.cancelExpiry = null;
        this.expiryAt = Infinity;
        this.requestFrame();
      },
      Math.max(0, next - now),
    );
  }
}
