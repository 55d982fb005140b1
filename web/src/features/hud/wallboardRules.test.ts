import { describe, expect, it } from "vitest";
import type { HudWidget, PresenceEntry } from "./hudTypes";
import { readPresenceMessage, readPresenceSnapshot } from "./presenceFeed";
import { buildAlerts, filterPresence, filterQueueItems, mergeQueueItems, presenceStats } from "./wallboardRules";

const NOW = Date.parse("2026-03-01T12:00:00Z");
const ago = (seconds: number) => new Date(NOW - seconds * 1000).toISOString();
const person = (name: string, availability: string, activity = availability, extra: Partial<PresenceEntry> = {}): PresenceEntry => ({
  display_name: name,
  availability,
  activity,
  last_updated: ago(60),
  ...extra,
});
const widget = (fields: Partial<HudWidget>): HudWidget => ({ id: "w", title: "W", type: "presence", ...fields });

const presence = {
  ann: person("Ann Lee", "Available", "available", { last_updated: ago(10) }),
  bob: person("Bob Ray", "Busy", "InACall", { signed_in_queues: ["Sales"] }),
  cy: person("Cy Unknown", "PresenceUnknown", "Available", { last_updated: ago(5) }),
  dee: person("Dee Old", "Available", "Available", { last_updated: ago(500) }),
};

describe("presence filter", () => {
  it.each([
    ["status matches activity ignoring case, newest first", widget({ statusFilter: ["Available"] }), [], ["ann", "dee"]],
    ["unknown shown when chosen", widget({ statusFilter: ["Available", "PresenceUnknown"] }), [], ["cy", "ann", "dee"]],
    ["name filter ignores case", widget({ nameFilter: "RAY" }), [], ["bob"]],
    ["queue choice", widget({}), ["Sales"], ["bob"]],
    ["no filter hides only unknown", widget({}), [], ["ann", "bob", "dee"]],
  ])("%s", (_, chosen, queues, keys) => {
    expect(filterPresence(presence, chosen, queues).map(([key]) => key)).toEqual(keys);
  });

  it("counts users, available and busy by availability", () => {
    expect(presenceStats(presence)).toEqual({ total: 4, available: 2, busy: 1 });
  });
});

describe("queue items", () => {
  const calls = [
    { call_id: "c2", queue_id: 1, queue_name: "Sales", caller_name: "Zed", entry_time: ago(100) },
    { call_id: "c1", queue_id: 1, queue_name: "Sales", caller_name: "Yan", entry_time: ago(400), is_callback: true },
  ];
  const chats = [
    { chat_id: 7, queue_id: 9, queue_name: "Chat", client_name: "Quin", entry_time: ago(200) },
    { chat_id: 8, queue_id: 9, queue_name: "Chat", client_name: "Ria", entry_time: ago(50) },
    { chat_id: 6, queue_id: 3, queue_name: "Chat", client_name: "Sol", entry_time: ago(30) },
  ];

  it("merges oldest first and flags the first call received and the first chat of each queue", () => {
    const { items, firstInQueue } = mergeQueueItems(calls, chats);
    expect(items.map((item) => (item.activity_type === "call" ? item.call_id : item.chat_id))).toEqual(["c1", 7, "c2", 8, 6]);
    expect([...firstInQueue].sort()).toEqual(["call-c2-1", "chat-6", "chat-7"]);
  });

  it.each([
    ["text against caller or queue", "yan", [], [], ["c1"]],
    ["activity type", "", ["Call Me", "Chat"], [], ["c1", 7, 8, 6]],
    ["queue choice", "", [], ["Sales"], ["c1", "c2"]],
  ])("filters by %s", (_, text, types, queues, ids) => {
    const { items } = mergeQueueItems(calls, chats);
    expect(
      filterQueueItems(items, text, types, queues).map((item) => (item.activity_type === "call" ? item.call_id : item.chat_id)),
    ).toEqual(ids);
  });

  it("alerts long waits with rounded minutes, and a lost connection, newest first", () => {
    const { items } = mergeQueueItems(
      [{ call_id: "c9", queue_id: 1, queue_name: "Support", caller_name: "Val", entry_time: ago(330) }],
      [
        { chat_id: 4, queue_id: 2, queue_name: "Chat", entry_time: ago(301) },
        { chat_id: 5, queue_id: 2, entry_time: ago(299) },
      ],
    );
    expect(buildAlerts(items, false, NOW).map(({ key, message }) => [key, message])).toEqual([
      ["websocket-disconnected", "WebSocket connection lost - data may be stale"],
      ["long-wait-chat-4", "Unknown waiting 5m in Chat"],
      ["long-wait-c9", "Val waiting 6m in Support"],
    ]);
    expect(buildAlerts([], true, NOW)).toEqual([]);
  });
});

describe("presence feed", () => {
  it.each([
    ["presence_data wins", { presence_data: { a: presence.ann }, presence: {} }, ["a"], undefined, 0],
    ["call list fallbacks", { queue_activity_data: [{ call_id: "x" }], queue_activity: [] }, undefined, 1, 0],
    ["non-list empties", { phone_activity: "oops", chat_activity: { a: 1 } }, undefined, 0, 0],
    ["absent call list leaves it", { chat_activity: [{ chat_id: 1 }] }, undefined, undefined, 1],
  ])("%s", (_, message, keys, calls, chats) => {
    const read = readPresenceMessage(message);
    expect(read.presence && Object.keys(read.presence)).toEqual(keys);
    expect(read.calls?.length).toBe(calls);
    expect(read.chats.length).toBe(chats);
  });

  it("reads a snapshot with queue_activity as the call fallback", () => {
    expect(readPresenceSnapshot({ queue_activity: [{ call_id: "q" }] })).toEqual({ presence: {}, calls: [{ call_id: "q" }], chats: [] });
  });
});

describe("layout comparison", () => {
  it("ignores order and the grid's own fields but sees a moved tile", async () => {
    const { sameLayouts } = await import("./layoutCompare");
    const stored = {
      lg: [
        { i: "a", x: 0, y: 0, w: 2, h: 2 },
        { i: "b", x: 2, y: 0, w: 2, h: 2, minH: 1 },
      ],
    };
    const reordered = { lg: [{ i: "b", x: 2, y: 0, w: 2, h: 2, moved: false } as never, { i: "a", x: 0, y: 0, w: 2, h: 2 }] };
    expect(sameLayouts(stored, reordered)).toBe(true);
    expect(
      sameLayouts(stored, {
        lg: [
          { i: "a", x: 0, y: 3, w: 2, h: 2 },
          { i: "b", x: 2, y: 0, w: 2, h: 2 },
        ],
      }),
    ).toBe(false);
    expect(sameLayouts(stored, { ...stored, xs: [{ i: "a", x: 0, y: 0, w: 2, h: 2 }] })).toBe(false);
  });
});
