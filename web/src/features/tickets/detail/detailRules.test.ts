import { describe, expect, it } from "vitest";
import { checkFileSizes, MAX_FILE_BYTES } from "@/components/files/fileLimit";
import { callMeBody } from "../callbacks/callMeBody";
import { formatPhone } from "@/lib/phoneNumber";
import { headerBreaks, splitPlainText, tidyText, type Piece } from "./markdownRules";
import { sizeText } from "./sizeText";
import { groupByDay } from "./timelineDays";

it.each([
  [0, "0 Bytes"],
  [1, "1 Bytes"],
  [1023, "1023 Bytes"],
  [1024, "1 KB"],
  [1536, "1.5 KB"],
  [1_234_567, "1.18 MB"],
  [MAX_FILE_BYTES, "50 MB"],
  [1024 ** 3 * 2.25, "2.25 GB"],
])("size %i reads %s", (size, text) => {
  expect(sizeText(size)).toBe(text);
});

describe("file limit", () => {
  const sized = (name: string, size: number) => Object.defineProperty(new File([], name), "size", { value: size });

  it.each<[string, number[], number, string | null]>([
    ["exactly 50 MB is accepted", [MAX_FILE_BYTES], 1, null],
    ["one byte over is refused by name", [MAX_FILE_BYTES + 1], 0, "File f0 exceeds 50MB limit"],
    ["several over are counted", [MAX_FILE_BYTES + 1, 10, MAX_FILE_BYTES * 2], 1, "2 files exceed 50MB limit"],
  ])("%s", (_name, sizes, acceptedCount, refusal) => {
    const result = checkFileSizes(sizes.map((size, index) => sized(`f${index}`, size)));
    expect(result.accepted).toHaveLength(acceptedCount);
    expect(result.refusal).toBe(refusal);
  });
});

describe("markdown rules", () => {
  it.each([
    ["a  b\u00a0\u00a0c", true, true, "a b c"],
    ["  lead and trail  ", true, false, "lead and trail "],
    ["  lead and trail  ", false, true, " lead and trail"],
  ])("tidies %j", (text, first, last, expected) => {
    expect(tidyText(text, first, last)).toBe(expected);
  });

  const bold = (text: string): Piece => ({ kind: "bold", text });
  const plain = (text: string): Piece => ({ kind: "text", text });

  it.each<[string, Piece[], number[]]>([
    [
      "bold From: with Sent: and To: breaks before each later label",
      [bold("From:"), plain(" Dana "), bold("Sent:"), plain(" Monday "), bold("To:"), plain(" Alex")],
      [2, 4],
    ],
    ["plain From: first makes a header block", [plain("From: Dana "), bold("Subject:"), plain(" Printer")], [1]],
    ["bold labels in an ordinary paragraph still mark it", [plain("Hello "), bold("Cc:"), plain(" x")], [1]],
    ["no labels, no breaks", [plain("Hello "), bold("world")], []],
  ])("%s", (_name, pieces, breaks) => {
    expect([...headerBreaks(pieces)]).toEqual(breaks);
  });

  it.each([
    [
      "Dana Lee <dana@example.test> wrote",
      [
        { kind: "text", text: "Dana Lee " },
        { kind: "link", href: "mailto:dana@example.test", text: "dana@example.test" },
        { kind: "text", text: " wrote" },
      ],
    ],
    [
      "see (https://example.test/a) now",
      [
        { kind: "text", text: "see (" },
        { kind: "link", href: "https://example.test/a", text: "https://example.test/a" },
        { kind: "text", text: ") now" },
      ],
    ],
    [
      "two http://a.test and https://b.test",
      [
        { kind: "text", text: "two " },
        { kind: "link", href: "http://a.test", text: "http://a.test" },
        { kind: "text", text: " and " },
        { kind: "link", href: "https://b.test", text: "https://b.test" },
      ],
    ],
    ["plain words", [{ kind: "text", text: "plain words" }]],
  ])("splits %j", (text, parts) => {
    expect(splitPlainText(text)).toEqual(parts);
  });
});

it("groups by local calendar day: 23:59 and 00:01 fall on two days", () => {
  const at = (local: string) => new Date(local).toISOString();
  const days = groupByDay([
    { id: 1, date_created: at("2026-03-02T09:00:00") },
    { id: 2, date_created: at("2026-03-02T23:59:00") },
    { id: 3, date_created: at("2026-03-03T00:01:00") },
  ]);
  expect(days.map((day) => day.items.map((item) => item.id))).toEqual([[1, 2], [3]]);
});

it.each([
  ["5551234567", "(555) 123-4567"],
  ["(555) 123-45678", "(555) 123-4567"],
  ["555-123-456", "555123456"],
  ["", ""],
])("phone %j shows as %j", (input, shown) => {
  expect(formatPhone(input)).toBe(shown);
});

it.each([
  [[{ id: 9, name: "Northwind" }], 9],
  [[], null],
])("Call Me sends the first company, or null without one", (companies, companyId) => {
  expect(callMeBody("5551234567", { id: 4, summary: null }, { uuid: "u-1" }, companies)).toEqual({
    phone_number: "5551234567",
    ticket_id: 4,
    ticket_summary: "",
    user_id: "u-1",
    company_id: companyId,
  });
});
