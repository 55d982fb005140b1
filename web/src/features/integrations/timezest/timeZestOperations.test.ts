import { describe, expect, it } from "vitest";
import { syncSummary, teamTypeText } from "./timeZestOperations";

describe("TimeZest texts", () => {
  it.each([
    ["timezest/team", false, "timezest/team"],
    ["timezest/team", true, "TZ Team"],
    ["connectwise/service_board", true, "CW Service"],
    ["connectwise/project_board", true, "CW Project"],
    ["other/kind", true, "kind"],
    ["plain/", true, "plain/"],
  ])("%s (narrow %s)", (type, narrow, text) => {
    expect(teamTypeText(type, narrow)).toBe(text);
  });

  it("sums up a sync", () => {
    expect(syncSummary({ teams_created: 1, teams_updated: 2, agents_created: 3, agents_updated: 4, agents_matched: 5 })).toBe(
      "Synced successfully! Teams: 1 created, 2 updated. Agents: 3 created, 4 updated, 5 matched.",
    );
  });
});
