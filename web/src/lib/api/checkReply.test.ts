import { z } from "zod/mini";
import { describe, expect, it, vi } from "vitest";
import { isBadReply } from "./badReply";
import { parseReply } from "./checkReply";
import { messageOf } from "./conventions";
import { count, id, optionalDateText, optionalText, pagedListOf, record, text } from "./replyShapes";
import { replyText } from "./replyText";

const item = record({ id, name: text, note: optionalText, seen: optionalDateText });
const page = pagedListOf(item);

describe("parseReply", () => {
  it.each([
    { name: "a full page", body: { items: [{ id: 1, name: "A" }], total: 1, page: 1, total_pages: 1 } },
    { name: "a page without counts", body: { items: [{ id: "x" }] }, expected: { total: 1, page: 1, total_pages: 1 } },
    { name: "the empty page", body: { items: [], total: 0, page: 1, total_pages: 0 } },
    { name: "unknown fields", body: { items: [{ id: 1, colour: "red" }], extra: true }, expected: { extra: true } },
  ])("takes $name", ({ body, expected }) => {
    expect(parseReply("GET /things", page, body)).toMatchObject(expected ?? body);
  });

  it.each([
    { name: "missing or null text", body: { id: 1, name: null }, field: "name", value: "" },
    { name: "an optional field of another kind", body: { id: 1, note: 42 }, field: "note", value: undefined },
    { name: "a date that is no date", body: { id: 1, seen: "yesterday-ish" }, field: "seen", value: undefined },
  ])("reads $name leniently", ({ body, field, value }) => {
    expect((parseReply("GET /things/1", item, body) as Record<string, unknown>)[field]).toBe(value);
  });

  it.each([
    { name: "an empty object", body: {}, where: "items" },
    { name: "null", body: null, where: "the body" },
    { name: "an empty body", body: "", where: "the body" },
    { name: "a list", body: [], where: "the body" },
    { name: "a web page", body: "<!doctype html><html></html>", where: "the body" },
    { name: "an entry without its id", body: { items: [{ name: "A" }] }, where: "items.0.id" },
    { name: "a count of another kind", body: { items: [], total: "many" }, where: "total" },
  ])("refuses $name with one console line naming the call and the place", ({ body, where }) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    let failure: unknown;
    try {
      parseReply("GET /things", page, body);
    } catch (error) {
      failure = error;
    }
    expect(isBadReply(failure)).toBe(true);
    expect(log).toHaveBeenCalledTimes(1);
    expect(String(log.mock.calls[0]?.[0])).toMatch(new RegExp(`^GET /things: the reply has the wrong shape \\(${where}`));
  });

  it("leaves the caller's failure text to the user", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const failure = (() => {
      try {
        return parseReply("GET /count", record({ n: count }), { n: "x" });
      } catch (error) {
        return error;
      }
    })();
    expect(messageOf(failure, "Failed to load the count")).toBe("Failed to load the count");
    expect(replyText(failure, "Failed to load the count")).toBe("Failed to load the count");
  });

  it("stops describing after three problems", () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const many = record({ a: z.string(), b: z.string(), c: z.string(), d: z.string(), e: z.string() });
    expect(() => parseReply("GET /many", many, {})).toThrow();
    expect(String(log.mock.calls[0]?.[0])).toMatch(/; and 2 more\)$/);
  });
});
