import { describe, expect, it } from "vitest";
import { queryText } from "../shared/queryText";
import { sessionLength, sessionQueryEntries, sessionsNarrow } from "./sessionRules";

describe("sessionQueryEntries", () => {
  it("turns the page into limit and offset and keeps the filters before the sort", () => {
    const entries = sessionQueryEntries(3, 20, "dana", {
      status: "active",
      page: 3,
      page_size: 20,
      sort_by: "created_at",
      sort_order: "desc",
      search: "x",
    });
    expect(queryText(entries)).toBe("?limit=20&offset=40&search=dana&status=active&sort_by=created_at&sort_order=desc");
  });
});

describe("sessions", () => {
  it("shows 125 seconds as 2:05 and no start as 0:00", () => {
    expect(sessionLength("2026-03-02T10:00:00Z", "2026-03-02T10:02:05Z")).toBe("2:05");
    expect(sessionLength(undefined, "2026-03-02T10:02:05Z")).toBe("0:00");
  });

  it.each<[number, boolean, boolean, boolean]>([
    [767, false, false, true],
    [900, true, false, true],
    [900, false, false, false],
    [800, false, true, false],
  ])("window %i, side bar open %s, mobile %s: narrow %s", (width, open, mobile, narrow) => {
    expect(sessionsNarrow(width, open, mobile)).toBe(narrow);
  });
});
