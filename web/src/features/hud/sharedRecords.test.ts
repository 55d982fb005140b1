import { describe, expect, it } from "vitest";
import { coalesceUpdates, type PresenceUpdate } from "./presenceFeed";
import { shareUnchangedEntries, shareUnchangedItems } from "./sharedRecords";

const entry = (name: string, activity = "Available", call: unknown = null) => ({
  display_name: name,
  activity,
  current_call: call,
  queues: ["A"],
});

describe("shareUnchangedEntries", () => {
  it("keeps the earlier object of an unchanged entry and takes changed, new and reshaped ones", () => {
    const previous = { a: entry("Ann"), b: entry("Bob"), c: entry("Cy", "Busy", { id: 1 }), gone: entry("Gone") };
    const next = {
      a: entry("Ann"),
      b: entry("Bob", "Away"),
      c: entry("Cy", "Busy", { id: 2 }),
      d: entry("Dee"),
    };
    const shared = shareUnchangedEntries(previous, next);
    expect(shared.a).toBe(previous.a);
    expect(shared.b).toBe(next.b);
    expect(shared.c).toBe(next.c);
    expect(shared.d).toBe(next.d);
    expect(Object.keys(shared)).toEqual(["a", "b", "c", "d"]);
    expect(shareUnchangedEntries(null, next)).toBe(next);
  });

  it.each([
    ["an extra key", { ...entry("Ann"), extra: 1 }],
    ["a list that became an object", { ...entry("Ann"), queues: { 0: "A" } }],
    ["a shorter list", { ...entry("Ann"), queues: [] }],
  ])("treats %s as a change", (_label, changed) => {
    const previous: Record<string, object> = { a: entry("Ann") };
    expect(shareUnchangedEntries(previous, { a: changed }).a).toBe(changed);
  });
});

describe("shareUnchangedItems", () => {
  it("matches items by key, not by place", () => {
    const previous = [
      { id: 1, wait: 5 },
      { id: 2, wait: 9 },
    ];
    const next = [{ id: 2, wait: 9 }, { id: 1, wait: 6 }, { id: 3 }];
    const shared = shareUnchangedItems(previous, next, (item) => String(item.id));
    expect(shared[0]).toBe(previous[1]);
    expect(shared[1]).toBe(next[1]);
    expect(shared[2]).toBe(next[2]);
  });
});

describe("coalesceUpdates", () => {
  const presence = { a: entry("Ann") } as unknown as PresenceUpdate["presence"];
  const later = { b: entry("Bob") } as unknown as PresenceUpdate["presence"];
  const calls = [{ call_id: "c1" }] as PresenceUpdate["calls"];
  it.each<[string, PresenceUpdate | null, PresenceUpdate, PresenceUpdate]>([
    ["nothing pending", null, { presence, chats: [] }, { presence, chats: [] }],
    [
      "a later full state",
      { presence, calls, chats: [] },
      { presence: later, calls: [], chats: [] },
      { presence: later, calls: [], chats: [] },
    ],
    ["a later update without presence", { presence, chats: [] }, { calls, chats: [] }, { presence, calls, chats: [] }],
    ["a later update without calls", { calls, chats: [] }, { presence: later, chats: [] }, { presence: later, calls, chats: [] }],
  ])("%s: the latest state of each part survives", (_label, earlier, next, expected) => {
    expect(coalesceUpdates(earlier, next)).toEqual(expected);
  });
});
