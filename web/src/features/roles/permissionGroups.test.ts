import { describe, expect, it } from "vitest";
import { allSelected, groupPermissions, hasChanges, savedPermissions, selectAll } from "./permissionGroups";
import type { PermissionMap } from "./types";

const map: PermissionMap = {
  tickets_view: { name: "View tickets", enabled: true },
  chat_join: { name: "Join chats", enabled: false },
  tickets_close: { name: "Close tickets", enabled: false },
  hidden_flag: { enabled: false },
  chat_queues_manage: { name: "Manage queues", enabled: true },
};

describe("permission editor rules", () => {
  it("groups labelled entries by the code's first word in first-seen order", () => {
    expect(groupPermissions(map).map((group) => [group.heading, group.entries.map((entry) => entry.code)])).toEqual([
      ["Tickets", ["tickets_view", "tickets_close"]],
      ["Chat", ["chat_join", "chat_queues_manage"]],
    ]);
  });

  it.each([
    ["turns on the catalogue codes that are off", ["tickets_close", "chat_join", "tickets_view"], 2, true],
    ["leaves out codes the role's map lacks", ["tickets_close", "voice_listen_call"], 1, false],
    ["includes unlabelled entries", ["hidden_flag"], 1, true],
    ["does nothing with an empty catalogue", [], 0, false],
  ])("select all %s", (_name, catalogue, turnedOn, afterwardsAll) => {
    const { next, turnedOn: count } = selectAll(map, catalogue);
    expect(count).toBe(turnedOn);
    expect(allSelected(catalogue, next)).toBe(afterwardsAll);
    expect(Object.keys(next)).toEqual(Object.keys(map));
  });

  it("tells a change and saves every entry, the unlabelled one included", () => {
    const { next } = selectAll(map, ["chat_join"]);
    expect(hasChanges(map, map)).toBe(false);
    expect(hasChanges(next, map)).toBe(true);
    expect(savedPermissions(next)).toEqual({
      tickets_view: true,
      chat_join: true,
      tickets_close: false,
      hidden_flag: false,
      chat_queues_manage: true,
    });
  });
});
