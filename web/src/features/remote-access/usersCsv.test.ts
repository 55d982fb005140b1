import { describe, expect, it } from "vitest";
import { csvField } from "@/lib/csv";
import { usersCsv, usersCsvFileName } from "./usersCsv";

describe("CSV cells", () => {
  it.each([
    ["plain", '"plain"'],
    ['say "hi"', '"say ""hi"""'],
    ["a, b\nc", '"a, b\nc"'],
    ["=SUM(A1)", `"'=SUM(A1)"`],
    ["+1", `"'+1"`],
    ["-2", `"'-2"`],
    ["@cmd", `"'@cmd"`],
    ["\tx", `"'\tx"`],
    ["\rx", `"'\rx"`],
    ["a=b", '"a=b"'],
  ])("%j", (value, expected) => {
    expect(csvField(value, "always")).toBe(expected);
  });
});

describe("users CSV", () => {
  const user = (id: number, first: string, last: string) => ({
    id,
    first_name: first,
    last_name: last,
    username: `${first}@x`.toLowerCase(),
  });
  const pc = (name: string, online: boolean) => ({
    id: 1,
    computer_name: name,
    is_online: online,
    operating_system: "Windows 11",
    network_address: "10.0.0.5",
  });

  it("writes one quoted line per user under the column names", () => {
    const text = usersCsv([
      { user: user(1, "Ada", "Byron"), computers: [pc("FRONT-DESK", true), pc("LAB", false)], releasedThisMonth: false },
      { user: user(2, "Bo", "Lee"), computers: [], releasedThisMonth: true },
      { user: user(3, "Cy", "Orr"), computers: [], releasedThisMonth: false },
    ]);
    expect(text.split("\n")).toEqual([
      "Full Name,Username,License Status,Assigned Computers Count,Assigned Computers,Computer Details",
      '"Ada Byron","ada@x","Active License","2","FRONT-DESK (Online); LAB (Offline)","FRONT-DESK - OS: Windows 11, IP: 10.0.0.5; LAB - OS: Windows 11, IP: 10.0.0.5"',
      '"Bo Lee","bo@x","Released Slot","0","None","None"',
      '"Cy Orr","cy@x","No License","0","None","None"',
    ]);
  });

  it("names the file by the UTC date", () => {
    expect(usersCsvFileName(new Date("2026-12-17T23:30:00Z"))).toBe("users_export_2026-12-17.csv");
  });
});
