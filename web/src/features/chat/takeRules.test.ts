import { describe, expect, it } from "vitest";
import { toChatRecord } from "./chatRecord";
import { answerTooltip, mayTakeChat } from "./takeRules";

const chat = (fields: Parameters<typeof toChatRecord>[0]) => toChatRecord({ id: 1, queue: { id: 4, name: "Support" }, ...fields });

describe("who may take a chat", () => {
  it.each([
    { name: "its owner", record: chat({ member: { uuid: "me" }, invited_user: { uuid: "me" } }), queues: [4], may: false },
    { name: "the invited agent", record: chat({ member: { uuid: "sam" }, invited_user: { uuid: "me" } }), queues: [], may: true },
    {
      name: "a queue agent during a queue transfer",
      record: chat({ member: { uuid: "sam" }, is_pending_queue_transfer: true }),
      queues: [4],
      may: true,
    },
    { name: "a queue agent without a transfer", record: chat({ member: { uuid: "sam" } }), queues: [4], may: false },
    {
      name: "an agent of another queue",
      record: chat({ member: { uuid: "sam" }, is_pending_queue_transfer: true }),
      queues: [5],
      may: false,
    },
  ])("$name: $may", ({ record, queues, may }) => {
    expect(mayTakeChat(record, "me", queues)).toBe(may);
  });
});

describe("answering in queue order", () => {
  it.each([
    [0, true, "Answer chat"],
    [2, false, "This chat is #3 in queue. Answer chats in order."],
    [null, false, "Cannot answer this chat"],
  ])("position %s", (position, enabled, tooltip) => {
    expect(answerTooltip(position)).toEqual({ enabled, tooltip });
  });
});
