import { afterEach, describe, expect, it, vi } from "vitest";
import "@/lib/store";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { handleAssistantMessage } from "./assistantMessages";

const seen: string[] = [];
const record = (event: Event) => seen.push(event instanceof CustomEvent ? `${event.type}:${event.detail.uid}` : event.type);
window.addEventListener("dashboards:changed", record);
window.addEventListener("grafana:refresh", record);

afterEach(() => {
  seen.length = 0;
});

describe("assistant messages", () => {
  it.each([
    [
      "a known dashboard from a dashboard page",
      { type: "navigate:dashboard", uid: "ops" },
      "/dashboard/analytics/abc",
      ["/dashboard/analytics/ops"],
      ["dashboards:changed"],
    ],
    ["a known dashboard elsewhere", { type: "navigate:dashboard", uid: "ops" }, "/dashboard/admin/members", [], ["dashboards:changed"]],
    ["an unknown dashboard", { type: "navigate:dashboard", uid: "nope" }, "/dashboard/call-analytics", [], []],
    ["a refresh", { type: "refresh:dashboard", uid: "ops" }, "/dashboard/inbox", [], ["grafana:refresh:ops"]],
    ["an unsafe uid", { type: "navigate:dashboard", uid: "../admin" }, "/dashboard/analytics/abc", [], []],
    ["an unsafe refresh", { type: "refresh:dashboard", uid: "a?b" }, "/dashboard/analytics/abc", [], []],
  ])("%s", async (_case, message, pathname, navigations, events) => {
    const goTo = vi.fn();
    await handleAssistantMessage(message, { pathname, goTo });
    expect(goTo.mock.calls.map(([path]) => path)).toEqual(navigations);
    expect(seen).toEqual(events);
  });

  it("asks for nothing when the uid is unsafe", async () => {
    fakeBackend.requests = [];
    await handleAssistantMessage({ type: "navigate:dashboard", uid: "x/../y" }, { pathname: "/", goTo: vi.fn() });
    expect(fakeBackend.requests).toEqual([]);
  });
});
