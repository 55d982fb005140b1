import { describe, expect, it } from "vitest";
import { callSummary, elapsedText, eventDataLines, sessionDuration, spaced } from "./callSummary";

describe("callSummary", () => {
  it("falls back to the route's id, unknown and outbound without event data", () => {
    const summary = callSummary([{ id: 1, event_type: "call_started", timestamp: "2026-03-02T10:00:00Z" }], "call-9");
    expect(summary).toMatchObject({ call_id: "call-9", status: "unknown", direction: "outbound", start_time: "2026-03-02T10:00:00Z" });
    expect(summary.end_time).toBeUndefined();
  });

  it("reads the first event and the first end event", () => {
    const events = [
      {
        id: 1,
        event_type: "call_initiated",
        timestamp: "t1",
        event_data: { call_id: "c1", status: "connected", outbound: false, timestamp: "t0" },
      },
      { id: 2, event_type: "call_disconnected", timestamp: "t2" },
      { id: 3, event_type: "call_ended", timestamp: "t3" },
    ];
    expect(callSummary(events, "x")).toMatchObject({
      call_id: "c1",
      status: "connected",
      direction: "inbound",
      start_time: "t0",
      end_time: "t2",
    });
  });
});

describe("durations", () => {
  it.each<[string | undefined, string | undefined, string, string]>([
    ["2026-03-02T10:00:00Z", "2026-03-02T10:02:05Z", "2:05", "2:05"],
    ["2026-03-02T10:00:00Z", undefined, "0:00", "Ongoing"],
    [undefined, "2026-03-02T10:00:00Z", "0:00", "0:00"],
  ])("%s to %s", (start, end, call, session) => {
    expect([elapsedText(start, end), sessionDuration(start, end)]).toEqual([call, session]);
  });
});

describe("timeline text", () => {
  it("spaces event types", () => expect(spaced("transfer_agent_ringing")).toBe("transfer agent ringing"));

  it("lists event data without the keys the line already shows", () => {
    expect(
      eventDataLines({ call_id: "c", timestamp: "t", event_type: "e", agent_name: "Ann", queue: { name: "support" }, wait: 4 }),
    ).toEqual([
      ["Agent Name", "Ann"],
      ["Queue", '{\n  "name": "support"\n}'],
      ["Wait", "4"],
    ]);
  });
});
