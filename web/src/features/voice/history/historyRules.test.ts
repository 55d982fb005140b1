import { AxiosError, AxiosHeaders } from "axios";
import { describe, expect, it } from "vitest";
import type { CallLeg } from "./historyTypes";
import { groupedDuration, isWebAddress, recordDuration, transcriptTime } from "./callFormats";
import { exportFailureReason, filtersDescription } from "./exportRules";
import { legType, otherParty } from "./legRules";

const leg = (fields: Partial<CallLeg>): CallLeg => ({ call_uuid: "u", ...fields });

describe("legs", () => {
  it.each<[Partial<CallLeg>, string, string | null]>([
    [{ direction: "outbound", destination_number: "%2B15551234567", cc_side: "agent" }, "Transferred", "+15551234567"],
    [{ direction: "outbound", destination_number: "%2b15551234567" }, "Transferred", "+15551234567"],
    [{ direction: "outbound", destination_number: "+15551234567", cc_agent: "ann" }, "Transferred", "ann"],
    [{ direction: "outbound", destination_number: "teams-transfer" }, "Transferred", null],
    [{ direction: "outbound", destination_number: "+123456" }, "Direct", null],
    [{ direction: "outbound", destination_number: "+1234567890123456" }, "Direct", null],
    [{ direction: "inbound", destination_number: "+15551234567", cc_side: "agent", cc_agent: "bob" }, "Agent Ring", "bob"],
    [{ cc_side: "member", is_callback: true }, "Callback Member", null],
    [{ cc_side: "member" }, "Queue Member", null],
    [{ direction: "outbound", callback_id: "cb1", cc_agent: "ann" }, "Outbound Dial", "ann"],
    [{ direction: "inbound" }, "Original Inbound", null],
    [{}, "Direct", null],
  ])("%j", (fields, type, party) => {
    expect([legType(leg(fields)), otherParty(leg(fields))]).toEqual([type, party]);
  });
});

describe("durations", () => {
  it.each<[number | null | undefined, string, string]>([
    [0, "0m 0s", "N/A"],
    [3725, "1h 2m 5s", "1h 2m 5s"],
    [59, "0m 59s", "0m 59s"],
    [-1, "N/A", "0m -1s"],
    [null, "N/A", "N/A"],
  ])("%s seconds", (seconds, grouped, record) => {
    expect(groupedDuration(seconds)).toBe(grouped);
    if (seconds !== -1) expect(recordDuration(seconds)).toBe(record);
  });

  it("writes transcript times as minutes and padded seconds", () => {
    expect([transcriptTime(0), transcriptTime(65_400), transcriptTime(600_000)]).toEqual(["0:00", "1:05", "10:00"]);
  });
});

describe("filters_description", () => {
  const day = (text: string) => new Date(`${text}T00:00:00`).toLocaleDateString();
  it.each<[Parameters<typeof filtersDescription>[0], string | undefined]>([
    [{}, undefined],
    [
      { disposition: "abandoned", from: "2026-03-01", to: "2026-03-05" },
      `Disposition: Abandoned, Date Range: ${day("2026-03-01")} – ${day("2026-03-05")}`,
    ],
    [{ agent: "ann", queue: "support", search: "bob" }, "Search: bob, Queue: support, Agent: ann"],
    [{ to: "2026-03-05" }, `Date Range: Start – ${day("2026-03-05")}`],
    [{ from: "2026-03-01" }, `Date Range: ${day("2026-03-01")} – Now`],
  ])("%j", (filters, text) => expect(filtersDescription(filters)).toBe(text));
});

describe("export failures", () => {
  const failed = (data: unknown) =>
    new AxiosError("Request failed with status code 500", "ERR_BAD_RESPONSE", undefined, undefined, {
      data,
      status: 500,
      statusText: "",
      headers: {},
      config: { headers: new AxiosHeaders() },
    });

  it.each<[unknown, string]>([
    [failed(new Blob([JSON.stringify({ error: "Too many rows" })])), "Too many rows"],
    [failed(new Blob(["<html>"])), "Request failed with status code 500"],
    [new Error(""), "Unknown error"],
  ])("%#", async (error, reason) => {
    expect(await exportFailureReason(error, "Unknown error")).toBe(reason);
  });
});

describe("recording links", () => {
  it.each<[string | null, boolean]>([
    ["https://rec.example/a.wav", true],
    ["http://rec.example/a.wav", true],
    ["javascript:alert(1)", false],
    ["file:///etc/passwd", false],
    ["/relative/path.wav", false],
    [null, false],
  ])("%s", (address, link) => expect(isWebAddress(address)).toBe(link));
});
