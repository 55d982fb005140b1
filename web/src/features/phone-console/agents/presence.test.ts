import { describe, expect, it } from "vitest";
import { queryText } from "../shared/queryText";
import { agentQueryEntries, presenceBadge } from "./presence";

describe("presenceBadge", () => {
  it.each<[string | null, string, string]>([
    ["busyidle", "Busy", "red"],
    ["availableidle", "Away", "amber"],
    ["In A Call", "In a Call", "purple"],
    ["do not disturb", "Do Not Disturb", "red"],
    ["available", "Available", "green"],
    ["lunch", "Lunch", "grey"],
    [null, "", "grey"],
  ])("%s", (presence, label, colour) => expect(presenceBadge(presence)).toEqual({ label, colour }));
});

describe("agentQueryEntries", () => {
  it("sends column filters as more search values and keeps only the three own-name filters", () => {
    const entries = agentQueryEntries({ page: 2, pageSize: 20, sortBy: "agent_id", sortOrder: "asc" }, "ann", {
      uri: "sip:",
      email: "x@y",
      presence: "away",
      is_teams: "true",
      colour: "blue",
      page: 9,
    });
    expect(queryText(entries)).toBe(
      "?page=2&page_size=20&sort_by=agent_id&sort_order=asc&search=ann&search=sip%3A&search=x%40y&presence=away&is_teams=true",
    );
  });
});
