import type { ReactElement } from "react";
import { render, screen, waitFor } from "@testing-library/react";
import { createMemoryHistory, createRootRoute, createRouter, RouterProvider } from "@tanstack/react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { answerWith, consoleLines, EMPTY_PAGE, WEB_PAGE } from "@/testing/replies";
import { resetSession } from "@/testing/session";
import { CallAnalyticsPage } from "./analytics/CallAnalyticsPage";
import { CallDetailsPage } from "./details/CallDetailsPage";
import { SessionDetailsPage } from "./details/SessionDetailsPage";

const toast = vi.hoisted(() => Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn(), info: vi.fn() }));
vi.mock("sonner", () => ({ toast }));

// The detail pages link back to their lists; a one-route router is enough for that.
function renderPage(page: ReactElement) {
  const router = createRouter({ routeTree: createRootRoute({ component: () => page }), history: createMemoryHistory() });
  render(<RouterProvider router={router} />);
}

const showsToast = (text: string) => () => waitFor(() => expect(toast.error).toHaveBeenCalledWith(text));
const showsText = (text: string) => () => screen.findByText(text);

beforeEach(() => {
  resetSession("session");
  vi.clearAllMocks();
});

describe("voice replies of the wrong shape", () => {
  const analytics = () => renderPage(<CallAnalyticsPage />);
  const session = () => renderPage(<SessionDetailsPage sessionId="s-1" />);
  const call = () => renderPage(<CallDetailsPage callId="c-1" />);
  const analyticsFailed = showsToast("Failed to fetch analytics: Unknown error");

  it.each([
    { name: "agents figures as an object", path: "/call-analytics/by-agent", body: {}, open: analytics, sees: analyticsFailed },
    { name: "hours as a page", path: "/call-analytics/hourly-distribution", body: EMPTY_PAGE, open: analytics, sees: analyticsFailed },
    {
      name: "queues as bare names",
      path: "/call-analytics/by-queue",
      body: ["support"],
      open: analytics,
      sees: analyticsFailed,
    },
    { name: "a web page for the overview", path: "/call-analytics/overview", body: WEB_PAGE, open: analytics, sees: analyticsFailed },
    {
      name: "a session timeline as a list",
      path: "/sessions/s-1/timeline",
      body: [],
      open: session,
      sees: showsToast("Failed to load session details"),
    },
    {
      name: "a session whose events are no list",
      path: "/sessions/s-1/timeline",
      body: { session_id: "s-1", timeline: "soon" },
      open: session,
      sees: showsToast("Failed to load session details"),
    },
    { name: "call events as an object", path: "/calls/c-1/events", body: {}, open: call, sees: showsText("Call not found") },
    {
      name: "a call event without a readable time",
      path: "/calls/c-1/events",
      body: [{ id: 1, event_type: "answered", timestamp: "later" }],
      open: call,
      sees: showsText("Call not found"),
    },
  ])("$name", async ({ path, body, open, sees }) => {
    consoleLines();
    answerWith(path, body);
    open();
    await sees();
  });
});
