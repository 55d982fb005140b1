import { readFileSync } from "node:fs";
import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { voiceBackend } from "@/testing/fakeBackend/voice";
import { useBrowserSuite } from "./browserSuite";
import { openVoicePage, requestsTo } from "./voicePages";

const suite = useBrowserSuite();
let page: Page;

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

describe("call analytics", () => {
  it("loads the last week, switches charts and exports the figures", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/analytics");
    await page.getByText("83.3%").first().waitFor();
    expect(requestsTo("/call-analytics").sort()).toEqual([
      "GET /call-analytics/by-agent",
      "GET /call-analytics/by-queue",
      "GET /call-analytics/hourly-distribution",
      "GET /call-analytics/overview",
    ]);
    await page.getByText("10 answered, 2 abandoned").waitFor();
    await page.getByRole("cell", { name: "Ann Lee" }).waitFor();
    await page.getByTestId("bar-chart").waitFor();

    await page.getByRole("button", { name: "Line chart" }).click();
    const line = page.getByTestId("line-chart");
    expect(await line.locator("circle").count()).toBe(24);
    expect(await line.locator("path").nth(0).getAttribute("d")).not.toContain("NaN");
    await page.getByRole("button", { name: "Area chart" }).click();
    expect(await page.getByTestId("area-chart").locator("path").count()).toBe(2);

    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Export" }).click()]);
    await page.getByText("Analytics data exported").waitFor();
    expect(download.suggestedFilename()).toMatch(/^call-analytics-\d{4}-\d\d-\d\d\.json$/);
    const saved = JSON.parse(readFileSync(await download.path(), "utf8"));
    expect(Object.keys(saved)).toEqual(["overview", "agentPerformance", "queuePerformance", "hourlyDistribution", "dateRange"]);
    expect(saved.overview.answer_rate).toBe(83.333);
    const days = (Date.parse(saved.dateRange.to) - Date.parse(saved.dateRange.from)) / 86_400_000;
    expect(days).toBeCloseTo(7, 5);
  });
});

describe("call details", () => {
  it("rebuilds the call from its first event and lists the events", async () => {
    voiceBackend.events = {
      "call-42": [
        {
          id: 1,
          event_type: "call_initiated",
          timestamp: "2026-03-02T10:00:00Z",
          event_data: {
            call_id: "call-42",
            status: "connected",
            outbound: false,
            caller_number: "+15550100",
            caller_name: "Dana",
            called_number: "+15550199",
          },
        },
        { id: 2, event_type: "call_ended", timestamp: "2026-03-02T10:02:05Z", event_data: { reason: "hangup" } },
      ],
    };
    await openVoicePage(suite, page, "/dashboard/admin/call-details/call-42");
    await page.getByText("Call call-42").waitFor();
    await page.getByText("Incoming call").waitFor();
    await page.getByText("From: +15550100 (Dana)").waitFor();
    await page.getByText("Duration: 2:05").waitFor();
    expect(await page.getByTestId("call-event").count()).toBe(2);
    await page.getByText("call initiated", { exact: true }).waitFor();
  });

  it("says when a call has no events", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/call-details/nothing");
    await page.getByText("Call not found").waitFor();
  });
});

describe("session details", () => {
  it("shows an open session as ongoing with its readable event data", async () => {
    voiceBackend.sessions = {
      s1: {
        session_id: "s1",
        status: "active",
        session_type: "virtual_call",
        created_at: "2026-03-02T10:00:00Z",
        customer_number: "+15550100",
        calls: [{ call_id: "c1", call_type: "customer", direction: "inbound", status: "connected", start_time: "2026-03-02T10:00:00Z" }],
        timeline: [
          {
            event_type: "transfer_agent_ringing",
            call_id: "c1",
            call_type: "customer",
            timestamp: "2026-03-02T10:00:05Z",
            data: { agent_name: "Ann", call_id: "c1" },
          },
        ],
      },
    };
    await openVoicePage(suite, page, "/dashboard/admin/session-details/s1");
    await page.getByText("Session s1").waitFor();
    expect(await page.getByText("Ongoing").count()).toBe(2);
    await page.getByText("Calls in Session (1)").waitFor();
    await page.getByText("transfer agent ringing").waitFor();
    await page.getByText("Agent Name: Ann").waitFor();
    await page.getByText("Virtual call").waitFor();
  });

  it("offers the way back when the session cannot be loaded", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/session-details/missing");
    await page.getByText("Failed to load session details").first().waitFor();
    await page.getByRole("link", { name: "Back to Sessions" }).waitFor();
  });
});
