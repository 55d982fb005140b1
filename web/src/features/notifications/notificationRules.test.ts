import { describe, expect, it } from "vitest";
import { actionTarget } from "./actionLink";
import { badgeText } from "./NotificationBell";
import { markedCount } from "./notificationApi";
import { panelFooterText } from "./panelFooter";
import { relativeTime } from "./relativeTime";
import { fromLiveEvent } from "./types";

const now = new Date("2026-05-10T12:00:00Z");
const ago = (ms: number) => new Date(now.getTime() - ms);

describe("notification rules", () => {
  it.each([
    [59 * 60_000, "59m ago"],
    [60 * 60_000, "1h ago"],
    [25 * 3_600_000, "1d ago"],
    [6.9 * 86_400_000, "6d ago"],
    [8 * 86_400_000, ago(8 * 86_400_000).toLocaleDateString()],
  ])("%d ms ago reads %s", (elapsed, expected) => {
    expect(relativeTime(ago(elapsed), now)).toBe(expected);
  });

  it.each([
    ["Successfully marked 12 notifications as read", 12],
    ["All notifications marked as read", undefined],
    [undefined, undefined],
  ])("markAllAsRead message %s gives count %s", (message, count) => {
    expect(markedCount(message)).toBe(count);
  });

  it.each([
    ["/dashboard/tickets/7?tab=notes", { kind: "page", path: "/dashboard/tickets/7", search: { tab: "notes" } }],
    ["dashboard/support", { kind: "page", path: "/dashboard/support", search: undefined }],
    ["https://app.example/dashboard/chat", { kind: "page", path: "/dashboard/chat", search: undefined }],
    ["https://psa.example.org/ticket/5", { kind: "external", url: "https://psa.example.org/ticket/5" }],
    ["//evil.example/x", { kind: "external", url: "https://evil.example/x" }],
    ["javascript:alert(1)", null],
  ])("action link %s leads to %o", (link, expected) => {
    expect(actionTarget(link, "https://app.example")).toEqual(expected);
  });

  it.each([
    [1, 2, 26, { pageText: "Page 1 of 2", rangeText: "1-25 of 26" }],
    [2, 2, 26, { pageText: "Page 2 of 2", rangeText: "26-26 of 26" }],
    [1, 1, 0, { rangeText: "No notifications" }],
    [1, 1, 1, { rangeText: "1 notification" }],
    [1, 1, 3, { rangeText: "3 notifications" }],
  ])("footer of page %d/%d with %d rows", (page, pages, total, expected) => {
    expect(panelFooterText(page, pages, total)).toEqual(expected);
  });

  it("caps the bell badge at 9+", () => {
    expect([0, 9, 10, 12].map(badgeText)).toEqual(["0", "9", "9+", "9+"]);
  });

  it("reads live notifications from the realtime record and from a push arrival alike", () => {
    const fromSocket = fromLiveEvent({
      id: 5,
      title: "T",
      message: "M",
      type: "info",
      priority: "normal",
      created: "2026-05-10T11:00:00Z",
      action_url: "/x",
    });
    const fromPush = fromLiveEvent({
      id: "6",
      title: "T",
      message: "M",
      type: "info",
      priority: "normal",
      isRead: false,
      timestamp: "2026-05-10T11:30:00Z",
    });
    expect(fromSocket).toMatchObject({ id: "5", isRead: false, actionUrl: "/x", timestamp: new Date("2026-05-10T11:00:00Z") });
    expect(fromPush).toMatchObject({ id: "6", isRead: false, timestamp: new Date("2026-05-10T11:30:00Z") });
  });
});
