import { describe, expect, it } from "vitest";
import { callTicketBadge, formatPhone, supervisorEndpoint, timeInState, waitTime, type SupervisionDestination } from "./cardFormats";

const NOW = Date.parse("2026-03-01T12:00:00Z");
const ago = (seconds: number) => new Date(NOW - seconds * 1000).toISOString();

describe("card formats", () => {
  it.each([
    ["+1 (555) 123-4567", "(555) 123-4567"],
    ["15551234567", "(555) 123-4567"],
    ["555.123.4567", "(555) 123-4567"],
    ["1234567", "123-4567"],
    ["12345", "12345"],
    ["", ""],
  ])("phone %s shows as %s", (raw, shown) => expect(formatPhone(raw)).toBe(shown));

  it.each([
    [5, "5s"],
    [65, "1m 5s"],
    [3 * 3600 + 62, "3h 1m 2s"],
    [2 * 86400 + 3600 + 120 + 5, "2d 1h 2m"],
  ])("time in state after %i s is %s", (seconds, text) => expect(timeInState(ago(seconds), NOW)).toBe(text));

  it.each([
    [ago(30), "30s", "calm"],
    [ago(119), "1m 59s", "calm"],
    [ago(120), "2m 0s", "warning"],
    [ago(300), "5m 0s", "urgent"],
    [ago(3 * 3600 + 60), "3h 1m", "urgent"],
    ["not a date", "0s", "calm"],
    [null, "0s", "calm"],
  ])("wait since %s: %s, %s", (since, text, tone) => expect(waitTime(since, NOW)).toEqual({ text, tone }));

  it.each<[SupervisionDestination, string]>([
    [{ kind: "agent", sipUri: "sip:jdoe@pbx.example", agentId: "a1" }, "jdoe"],
    [{ kind: "agent", sipUri: null, agentId: "SIP:agent7@host" }, "agent7"],
    [{ kind: "phone", number: "(555) 123-4567" }, "5551234567"],
    [{ kind: "mine", uri: "Sip:me@host" }, "me"],
  ])("supervisor endpoint of %j is %s", (destination, endpoint) => expect(supervisorEndpoint(destination)).toBe(endpoint));

  it.each([
    [
      { call_id: "c", ticket_number: "sr-1234", ticket_id: 99 },
      { ticket: "1234", summary: "" },
    ],
    [
      { call_id: "c", ticket_id: 77, ticket_summary: "Printer" },
      { ticket: "77", summary: "Printer" },
    ],
    [
      { call_id: "c", metadata: { ticket_id: 5, ticket_number: "SR-55", ticket_summary: "VPN" } },
      { ticket: "55", summary: "VPN" },
    ],
    [{ call_id: "c", metadata: { ticket_number: "SR-55" } }, null],
    [{ call_id: "c" }, null],
  ])("ticket badge of %j", (call, badge) => expect(callTicketBadge(call)).toEqual(badge));
});
