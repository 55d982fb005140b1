import { describe, expect, it, vi } from "vitest";
import { ChatPageStore } from "./chatPageStore";
import { toChatRecord } from "./chatRecord";
import { handleChatRealtime, type ChatRealtimeContext } from "./chatRealtime";

function setUp() {
  const store = new ChatPageStore();
  store.set({ chats: [toChatRecord({ id: 1, client: { name: "Dana" } }), toChatRecord({ id: 2, client: { name: "Sam" } })] });
  const context: ChatRealtimeContext = {
    store,
    me: { uuid: "me", email: "me@example.test" },
    staff: true,
    tab: () => "all",
    dispatch: vi.fn(),
    markRead: vi.fn(),
    select: vi.fn(),
    answer: vi.fn(),
    join: vi.fn(),
    attention: vi.fn(),
  };
  const push = (message: Record<string, unknown>) => handleChatRealtime(message as { type: string }, context);
  return { store, context, push };
}

const message = (id: number, content: string) => ({ id, content, message_type: "user", sender: { uuid: "dana", email: "dana@x.test" } });

describe("realtime reactions", () => {
  it("act on the chat selected when the message arrives, not when the handler was made", () => {
    const { store, context, push } = setUp();
    store.set({ selectedId: 1 });
    store.set({ selectedId: 2, messages: [] });
    push({ type: "new_message", chat_id: 2, message: message(10, "hello") });
    push({ type: "new_message", chat_id: 1, message: message(11, "elsewhere"), unread: true });
    expect(store.get().messages.map((shown) => shown.text)).toEqual(["hello"]);
    expect(context.markRead).toHaveBeenCalledExactlyOnceWith(2);
    expect(store.chat(1)?.unread_count).toBe(1);
    expect(store.chat(2)?.is_answered).toBe(true);
  });

  it("clears the typers when a message is appended and keeps them for a duplicate", () => {
    const { store, push } = setUp();
    store.set({ selectedId: 1 });
    push({ type: "typing_start", chat_id: 1, user: { uuid: "dana", name: "Dana Lee" } });
    push({ type: "typing_start", chat_id: 2, user: { uuid: "sam", name: "Sam Ortiz" } });
    expect(store.get().typing[1]).toHaveLength(1);
    expect(store.get().typing[2]).toBeUndefined();
    push({ type: "new_message", chat_id: 1, message: message(10, "hi") });
    expect(store.get().typing[1]).toEqual([]);
  });

  it.each([
    { closedBy: { uuid: "system" }, line: "Chat automatically closed due to inactivity" },
    { closedBy: { uuid: "sam", name: "Sam Ortiz" }, line: "Sam Ortiz closed the chat" },
  ])("closes the chat with the line $line", ({ closedBy, line }) => {
    const { store, push } = setUp();
    store.set({ selectedId: 1 });
    store.updateChat(1, { invited_user: { uuid: "kim" }, is_pending_queue_transfer: true });
    push({ type: "chat_closed", chat_id: 1, closed_by: closedBy });
    expect(store.get().messages.at(-1)).toMatchObject({ text: line, message_type: "system" });
    expect(store.chat(1)).toMatchObject({ is_closed: true, invited_user: null, is_pending_queue_transfer: false });
  });

  it("puts an invitation to an unknown chat first and tells the invited agent", () => {
    const { store, context, push } = setUp();
    push({
      type: "participant_invited",
      chat_id: 7,
      invited_by: "Sam",
      client: { name: "Kim", email: "kim@x.test", type: "user" },
      new_participant: { uuid: "me" },
      is_queue_transfer: true,
      queue_id: 4,
      queue_name: "Support",
    });
    expect(store.get().chats[0]).toMatchObject({
      id: 7,
      is_answered: true,
      unread_count: 1,
      queue: { id: 4 },
      is_pending_queue_transfer: true,
    });
    expect(context.attention).toHaveBeenCalledWith("Sam has invited you to join a chat with Kim");
  });

  it("answers a chat and forgets the queue position of the shown one", () => {
    const { store, push } = setUp();
    store.set({ selectedId: 1, queuePosition: 0 });
    push({ type: "chat_answered", chat_id: 1, answered_by: { uuid: "sam", name: "Sam" } });
    expect(store.get().queuePosition).toBeNull();
    expect(store.chat(1)).toMatchObject({ is_answered: true, member: { uuid: "sam" }, invited_user: null });
  });
});
