import { describe, expect, it, vi } from "vitest";
import { createTicketBody } from "./createTicketBody";
import { downloadName } from "./downloadName";
import { GuideLineReader } from "./guideLineReader";
import { ticketListQuery } from "./ticketQuery";

describe("guide stream reader", () => {
  const read = (chunks: string[]) => {
    const reader = new GuideLineReader();
    const events = chunks.flatMap((chunk) => reader.push(chunk));
    return [...events, ...reader.finish()];
  };

  it.each<[string, string[], unknown[]]>([
    [
      "a JSON line split across chunks is parsed once, whole",
      ['data: {"partial":{"type":"sum', 'mary","content":"Printer"}}\n'],
      [{ partial: { type: "summary", content: "Printer" } }],
    ],
    ["[DONE] ends the stream with lines behind it", ['data: {"a":1}\ndata: [DONE]\ndata: {"b":2}\n'], [{ a: 1 }]],
    ["lines without the prefix are ignored", [': keep-alive\nevent: x\ndata: {"a":1}\n'], [{ a: 1 }]],
    ["CRLF line ends and blanks around the payload", ['data:  {"a":1}  \r\n'], [{ a: 1 }]],
  ])("%s", (_name, chunks, expected) => {
    expect(read(chunks)).toEqual(expected);
  });

  it("logs and skips a line that is not JSON", () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(read(['data: {broken\ndata: {"a":1}\n'])).toEqual([{ a: 1 }]);
    expect(log).toHaveBeenCalledWith("Error parsing JSON:", expect.anything());
  });
});

describe("createTicket body", () => {
  it("fills what the guide left empty with the back end's defaults", () => {
    expect(createTicketBody({ summary: "S", description: "D", type: "", sla_policy: [] })).toEqual({
      data: {
        summary: "S",
        description: "D",
        type: "Uncategorized",
        subtype: "General",
        item: "Other",
        sla_policy: { impact: "Low", workflow: "Low" },
        priority: { name: "Medium" },
      },
    });
  });

  it("takes impact and priority from the first selection, workflow from the second, and the contact when given", () => {
    const body = createTicketBody({
      summary: "S",
      description: "D",
      type: "Hardware",
      subtype: "Printer",
      item: "Jam",
      sla_policy: [{ _raw: { impact: "High", priority: "Urgent" } }, { _raw: { workflow: "Company-Wide" } }],
      contact_id: 7,
    });
    expect(body.data).toMatchObject({
      type: "Hardware",
      sla_policy: { impact: "High", workflow: "Company-Wide" },
      priority: { name: "Urgent" },
      contact_id: 7,
    });
  });
});

describe("download name", () => {
  it.each([
    ['attachment; filename="a.pdf"; size=10', "a.pdf"],
    ["attachment; filename=report.csv", "report.csv"],
    ["attachment; filename=\"plain.txt\"; filename*=UTF-8''r%C3%A9sum%C3%A9.pdf", "résumé.pdf"],
    ["inline", null],
    [null, null],
  ])("%s saves as %s", (header, expected) => {
    expect(downloadName(header)).toBe(expected);
  });
});

it("sends only the filters that are set, closed_flag as text", () => {
  expect(ticketListQuery(2, { search: "", summary: "vpn", closed_flag: false, priority: undefined })).toEqual({
    page: "2",
    summary: "vpn",
    closed_flag: "false",
  });
});
