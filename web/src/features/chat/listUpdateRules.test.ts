import { describe, expect, it } from "vitest";
import { toChatRecord } from "./chatRecord";
import { applyListUpdate } from "./listUpdateRules";

const known = toChatRecord({
  id: 1,
  client: { name: "Dana", email: "dana@example.test", type: "user" },
  queue: { id: 3, name: "Sales" },
  is_answered: false,
});

describe("chat_list_update", () => {
  it.each([
    { tab: "all" as const, ids: [2, 1] },
    { tab: "my" as const, ids: [1] },
  ])("a chat missing from the list on $tab", ({ tab, ids }) => {
    const after = applyListUpdate([known], { chat_id: 2, client: { name: "Guest", email: "", type: "guest" } }, tab);
    expect(after.map((chat) => chat.id)).toEqual(ids);
  });

  it.each([
    { client: { name: "G", type: "guest" }, given: undefined, verified: false },
    { client: { name: "U", email: "u@example.test", type: "user" }, given: undefined, verified: true },
    { client: { name: "G", type: "guest" }, given: true, verified: true },
  ])("an added $client.type chat is verified: $verified (given $given)", ({ client, given, verified }) => {
    const [added] = applyListUpdate([], { chat_id: 9, client, client_verified: given, queue_id: 4, queue_name: "Support" }, "all");
    expect(added).toMatchObject({ id: 9, client_verified: verified, queue: { id: 4, name: "Support" } });
  });

  it("gives a known chat the message's queue and only the flags it carries", () => {
    const [updated] = applyListUpdate([known], { chat_id: 1, is_pending_queue_transfer: true }, "my");
    expect(updated).toMatchObject({ queue: null, is_pending_queue_transfer: true, is_answered: false, client: known.client });
  });
});
