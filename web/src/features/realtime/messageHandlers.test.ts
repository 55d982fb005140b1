import { beforeEach, describe, expect, it, vi } from "vitest";
import { store } from "@/lib/store";
import { installFakeBridge } from "@/testing/fakeBridge";
import { attentionNotifier } from "./attentionNotifier";
import { handleRealtimeMessage, type MessageContext } from "./messageHandlers";

const toast = vi.hoisted(() => Object.assign(vi.fn(), { success: vi.fn(), info: vi.fn(), error: vi.fn(), dismiss: vi.fn() }));
vi.mock("sonner", () => ({ toast }));

function context(pathname = "/dashboard/support"): MessageContext {
  return { myUuid: "me", pathname, dispatch: store.dispatch, navigate: vi.fn(), attention: vi.fn() };
}

describe("realtime message handling", () => {
  beforeEach(() => vi.clearAllMocks());

  it.each([
    ["someone else's answer", "other", 1],
    ["my own answer", "me", 0],
  ])("dismisses the request toast on %s and tells only of others'", (_label, uuid, told) => {
    handleRealtimeMessage({ type: "chat_answered", chat_id: 5, answered_by: { uuid, name: "Sam" }, requested_by: "Dana" }, context());
    expect(toast.dismiss).toHaveBeenCalledWith("new-chat-5");
    expect(toast.success).toHaveBeenCalledTimes(told);
  });

  it.each([
    ["/dashboard/support", 1],
    ["/dashboard/chat", 0],
    ["/chat-popup", 0],
  ])("a chat request on %s shows %d toasts", (pathname, shown) => {
    const ctx = context(pathname);
    handleRealtimeMessage({ type: "chat_available", chat_id: 8, client: {} }, ctx);
    expect(toast.success).toHaveBeenCalledTimes(shown);
    expect(ctx.attention).toHaveBeenCalledTimes(shown);
    if (shown)
      expect(toast.success.mock.calls[0]![1]).toMatchObject({
        id: "new-chat-8",
        description: "Guest has requested a new chat",
        duration: Infinity,
      });
  });

  it("passes deletions on as a window event with a numeric id", () => {
    const seen: unknown[] = [];
    const listener = (event: Event) => seen.push((event as CustomEvent).detail);
    window.addEventListener("notificationDeleted", listener);
    handleRealtimeMessage({ type: "notification_deleted", notification_id: "17" }, context());
    window.removeEventListener("notificationDeleted", listener);
    expect(seen).toEqual([{ deletedId: 17 }]);
  });

  it("adds and removes chat queues on membership changes", () => {
    handleRealtimeMessage({ type: "queue_membership_changed", queue_id: 3, action: "added" }, context());
    expect(store.getState().auth.chatQueue.queues).toContainEqual({ queue_id: 3, queue_name: "", is_signed_in: false });
    handleRealtimeMessage({ type: "queue_membership_changed", queue_id: 3, action: "queue_deleted" }, context());
    expect(store.getState().auth.chatQueue.queues.some((queue) => queue.queue_id === 3)).toBe(false);
  });

  it("inside the host asks for attention and sends a toast with the default body for an empty text", async () => {
    const bridge = installFakeBridge({ send_winrt_notification_with_sound: () => null });
    await attentionNotifier("");
    expect(bridge.calls).toEqual([
      { cmd: "plugin:window|request_user_attention", args: { label: "main", kind: "critical" } },
      { cmd: "send_winrt_notification_with_sound", args: { title: "🔴 New Notification!", body: "You have a new notification." } },
    ]);
  });
});
