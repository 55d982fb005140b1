import { describe, expect, it } from "vitest";
import type { ChatMessage } from "./chatTypes";
import { confirmSent, receiveMessage, type MessageWire } from "./messageRules";

const ME = { name: "Avery Stone", email: "avery@example.test", uuid: "me" };
const CLIENT = { name: "Dana Lee", email: "dana@example.test", uuid: "dana" };
const at = (ms: number) => new Date(Date.UTC(2026, 11, 17, 10, 0, 0, ms));

const optimistic = (id: string, text: string, when = at(0)): ChatMessage => ({
  id,
  clientMessageId: id,
  text,
  message_type: "user",
  sender: ME,
  timestamp: when,
  optimistic: true,
});
const stored = (id: number, text: string, sender = CLIENT, when = at(0)): ChatMessage => ({
  id,
  text,
  message_type: "user",
  sender,
  timestamp: when,
});
const wire = (id: number, text: string, sender = CLIENT, when = at(0), client_message_id?: string): MessageWire => ({
  id,
  content: text,
  message_type: "user",
  sender,
  timestamp: when.toISOString(),
  client_message_id,
});

describe("new_message duplicates", () => {
  it.each([
    {
      name: "own echo replaces the optimistic bubble with its client_message_id",
      before: [optimistic("temp-1", "hi"), optimistic("temp-2", "hi")],
      incoming: wire(7, "hi", ME, at(5000), "temp-2"),
      ids: ["temp-1", 7],
    },
    {
      name: "own echo without an id replaces the optimistic bubble with the same text and sender",
      before: [optimistic("temp-1", "first"), optimistic("temp-2", "second")],
      incoming: wire(8, "second", ME, at(5000)),
      ids: ["temp-1", 8],
    },
    { name: "a known id is dropped", before: [stored(5, "a")], incoming: wire(5, "other text", CLIENT, at(9000)), ids: null },
    {
      name: "same text and sender within 1 s is dropped",
      before: [stored(5, "hello")],
      incoming: wire(6, "hello", CLIENT, at(900)),
      ids: null,
    },
    {
      name: "same text and sender 1 s later is a new message",
      before: [stored(5, "hello")],
      incoming: wire(6, "hello", CLIENT, at(1000)),
      ids: [5, 6],
    },
    {
      name: "same text from someone else is a new message",
      before: [stored(5, "hello")],
      incoming: wire(6, "hello", ME, at(10)),
      ids: [5, 6],
    },
  ])("$name", ({ before, incoming, ids }) => {
    const result = receiveMessage(before, incoming, ME.email);
    expect(result === null ? null : result.messages.map((message) => message.id)).toEqual(ids);
  });

  it("ends as one confirmed bubble when the echo comes before the HTTP reply", () => {
    const echoed = receiveMessage([optimistic("temp-1", "hi")], wire(7, "hi", ME, at(100), "temp-1"), ME.email)!;
    expect(echoed.appended).toBe(false);
    const afterReply = confirmSent(echoed.messages, "temp-1", 7);
    expect(afterReply).toBe(echoed.messages);
    expect(afterReply).toEqual([expect.objectContaining({ id: 7, confirmed: true, optimistic: false, clientMessageId: "temp-1" })]);
  });

  it("drops the echo once the HTTP reply confirmed the message", () => {
    const confirmed = confirmSent([optimistic("temp-1", "hi")], "temp-1", 7);
    expect(receiveMessage(confirmed, wire(7, "hi", ME, at(100), "temp-1"), ME.email)).toBeNull();
  });
});
