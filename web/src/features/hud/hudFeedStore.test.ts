import { describe, expect, it } from "vitest";
import { CHANGE_MARK_MS, DEPARTURE_MS, HudFeedStore, type FeedScheduler } from "./hudFeedStore";
import type { PresenceEntry } from "./hudTypes";

/** Frames and timers that run only when the test says so. */
function manualScheduler() {
  let now = 1_000;
  let frames: (() => void)[] = [];
  let timers: { run: () => void; at: number }[] = [];
  const scheduler: FeedScheduler = {
    frame(run) {
      frames.push(run);
      return () => (frames = frames.filter((queued) => queued !== run));
    },
    timer(run, ms) {
      const timer = { run, at: now + ms };
      timers.push(timer);
      return () => (timers = timers.filter((queued) => queued !== timer));
    },
    now: () => now,
  };
  const frame = () => {
    const due = frames;
    frames = [];
    due.forEach((run) => run());
  };
  /** Moves the clock on, runs the timers that fell due, then the frame they asked for. */
  const advance = (ms: number) => {
    now += ms;
    const due = timers.filter((timer) => timer.at <= now);
    timers = timers.filter((timer) => timer.at > now);
    due.forEach((timer) => timer.run());
    frame();
  };
  return { scheduler, frame, advance, waitingFrames: () => frames.length };
}

const agent = (name: string, availability = "Available", fields: Partial<PresenceEntry> = {}): PresenceEntry => ({
  display_name: name,
  availability,
  activity: availability,
  ...fields,
});

function trackedStore() {
  const clock = manualScheduler();
  const store = new HudFeedStore(clock.scheduler);
  let renders = 0;
  store.subscribe(() => (renders += 1));
  store.load({ presence: { ann: agent("Ann"), bob: agent("Bob") }, calls: [], chats: [] });
  store.startTracking();
  return { store, clock, renders: () => renders };
}

describe("HudFeedStore", () => {
  it("shows the latest of the pushes of one frame, once, keeping lists a later push leaves out", () => {
    const { store, clock, renders } = trackedStore();
    const before = renders();
    store.push({ presence: { ann: agent("Ann", "Busy") }, calls: [{ call_id: "c1", queue_id: 1 }], chats: [] });
    store.push({ presence: { ann: agent("Ann", "Away") }, chats: [{ chat_id: 7 }] });
    expect(store.get().presence?.ann?.availability).toBe("Available");
    expect(clock.waitingFrames()).toBe(1);

    clock.frame();
    expect(renders()).toBe(before + 1);
    const state = store.get();
    expect(state.presence?.ann?.availability).toBe("Away");
    expect(state.calls.map((call) => call.call_id)).toEqual(["c1"]);
    expect(state.chats.map((chat) => chat.chat_id)).toEqual([7]);
  });

  it("lets a snapshot win over a push still waiting for its frame", () => {
    const { store, clock } = trackedStore();
    store.push({ presence: { ann: agent("Ann", "Busy") }, chats: [] });
    store.load({ presence: { ann: agent("Ann", "Away") }, calls: [], chats: [] });
    clock.frame();
    expect(store.get().presence?.ann?.availability).toBe("Away");
  });

  it("marks new and changed agents, not those whose shown fields stay, and lets the marks run out", () => {
    const { store, clock } = trackedStore();
    store.push({
      presence: {
        ann: agent("Ann", "Available", { last_updated: "later" }),
        bob: agent("Bob", "Busy"),
        cy: agent("Cy"),
      },
      chats: [],
    });
    clock.frame();
    expect(Object.fromEntries(store.get().marks)).toEqual({ bob: "changed", cy: "new" });

    clock.advance(CHANGE_MARK_MS - 1);
    expect(store.get().marks.size).toBe(2);
    clock.advance(1);
    expect(store.get().marks.size).toBe(0);
  });

  it("keeps a departed agent and a departed queue item shown, as leaving, for the departure time", () => {
    const { store, clock } = trackedStore();
    store.push({ calls: [{ call_id: "c1", queue_id: 1 }], chats: [] });
    clock.frame();
    expect(store.get().marks.get("call-c1-1")).toBe("new");

    store.push({ presence: { ann: agent("Ann") }, calls: [], chats: [] });
    clock.frame();
    let state = store.get();
    expect(Object.keys(state.presence ?? {})).toEqual(["ann"]);
    expect(Object.keys(state.shownPresence).sort()).toEqual(["ann", "bob"]);
    expect(state.items.map((item) => item.activity_type === "call" && item.call_id)).toEqual(["c1"]);
    expect([...state.leavingKeys].sort()).toEqual(["bob", "call-c1-1"]);

    clock.advance(DEPARTURE_MS);
    state = store.get();
    expect(Object.keys(state.shownPresence)).toEqual(["ann"]);
    expect(state.items).toEqual([]);
    expect(state.leavingKeys.size).toBe(0);
  });

  it("marks nothing before tracking starts nor on the first update after a subscription ends", () => {
    const clock = manualScheduler();
    const store = new HudFeedStore(clock.scheduler);
    store.load({ presence: { ann: agent("Ann") }, calls: [], chats: [] });
    store.push({ presence: { ann: agent("Ann", "Busy") }, chats: [{ chat_id: 1 }] });
    clock.frame();
    expect(store.get().marks.size).toBe(0);

    store.startTracking();
    store.forgetPrevious();
    store.push({ presence: { ann: agent("Ann", "Away"), bob: agent("Bob") }, chats: [{ chat_id: 2 }] });
    clock.frame();
    expect(store.get().marks.size).toBe(0);
    expect(store.get().leavingKeys.size).toBe(0);
  });

  it("shows nothing more once disposed", () => {
    const { store, clock } = trackedStore();
    store.push({ presence: { ann: agent("Ann", "Busy") }, chats: [] });
    store.dispose();
    clock.frame();
    expect(store.get().presence?.ann?.availability).toBe("Available");
  });
});
