import { describe, expect, it } from "vitest";
import { csvField, csvText } from "@/lib/csv";
import { licensedUsersCsvName, licensedUsersCsvRows, usersCsvName } from "./peopleExports";
import { activeLicenceCount, processUsers, roleBadge, userKey, usersTabRoleBadge, type LocalView } from "./peopleRules";

describe("role badges", () => {
  it.each([
    ["CUSTOM_Site Lead", "Site Lead", "Site Lead"],
    ["CLIENT_ADMIN", "Admin", "Admin"],
    ["CLIENT", "Client", "Client"],
    ["MEMBER_ADMIN", "Client", "Admin"],
    ["ADMIN", "Client", "Admin"],
    ["MEMBER", "Client", "Member"],
    [null, "Client", "Client"],
  ])("%s reads %s, on the Users tab %s", (role, general, usersTab) => {
    expect(roleBadge(role)).toBe(general);
    expect(usersTabRoleBadge(role)).toBe(usersTab);
  });
});

describe("user identity key", () => {
  it.each([
    [{ id: 3, uuid: "u-3", email: "a@x.test" }, "uuid:u-3"],
    [{ id: 3, email: "a@x.test" }, "id:3"],
    [{ email: "a@x.test", username: "a" }, "email:a@x.test"],
    [{ username: "a" }, "username:a"],
    [{ first_name: "Ada", last_name: "Byron" }, "name:Ada:Byron"],
    [{ first_name: "Ada" }, '{"first_name":"Ada"}'],
  ])("%o is %s", (user, key) => {
    expect(userKey(user as never)).toBe(key);
  });
});

describe("client-side processing", () => {
  const users = [
    { id: 1, first_name: "Cora", last_name: "Diaz", email: "cora@x.test" },
    { id: 2, first_name: "ada", last_name: "Byron", username: "ada.b" },
    { id: 3, first_name: "Ben", last_name: "Adams", email: "ben@x.test" },
  ];
  const view: LocalView = { search: "", sortBy: null, sortOrder: "asc", page: 1, pageSize: 2 };
  const ids = (view_: Partial<LocalView>) => processUsers(users, { ...view, ...view_ });

  it.each<[string, Partial<LocalView>, number[], number, number]>([
    ["keeps the loaded order without a sort", {}, [1, 2], 3, 2],
    ["filters names, addresses and user names ignoring case", { search: " ADA" }, [2, 3], 2, 1],
    ["sorts by locale ascending", { sortBy: "first_name" }, [2, 3], 3, 2],
    ["sorts descending", { sortBy: "first_name", sortOrder: "desc" }, [1, 3], 3, 2],
    ["moves a page past the end to the last", { page: 5 }, [3], 3, 2],
    ["counts one page for nothing found", { search: "zed", page: 3 }, [], 0, 1],
  ])("%s", (_, change, shown, total, pages) => {
    const result = ids(change);
    expect(result.rows.map((user) => user.id)).toEqual(shown);
    expect([result.total, result.totalPages]).toEqual([total, pages]);
  });

  it("counts the licences from the active users, else the summary", () => {
    expect(activeLicenceCount({ count: 4 }, { in_use_slots: 9 })).toBe(4);
    expect(activeLicenceCount({}, { in_use_slots: 9 })).toBe(9);
    expect(activeLicenceCount(null, null)).toBe(0);
  });
});

describe("CSV", () => {
  it.each([
    ["plain", "plain"],
    ["a, b", '"a, b"'],
    ['say "hi"', '"say ""hi"""'],
    ["two\nlines", '"two\nlines"'],
    ["=SUM(A1:A2)", "'=SUM(A1:A2)"],
    ["+1 555", "'+1 555"],
    ["-2", "'-2"],
    ["@cmd", "'@cmd"],
    ["\tx", "'\tx"],
    ['=HYPERLINK("x","y")', `"'=HYPERLINK(""x"",""y"")"`],
    [3, "3"],
  ])("%j is written %j", (value, written) => {
    expect(csvField(value)).toBe(written);
  });

  it("writes the licensed users with their devices", () => {
    const rows = licensedUsersCsvRows([
      {
        id: 1,
        first_name: "Ada",
        last_name: "Byron",
        email: "ada@x.test",
        assigned_devices: [
          { id: 7, computer_name: "PC-1", is_online: true, operating_system: "Windows 11", network_address: "10.0.0.7" },
          { id: 8, computer_name: "PC-2", is_online: false, operating_system: "macOS", network_address: "10.0.0.8" },
        ],
      },
      { id: 2, first_name: "Ben", last_name: "", username: "ben" },
    ]);
    expect(csvText(rows).split("\n")).toEqual([
      "Full Name,Username,License Status,Assigned Computers Count,Assigned Computers,Computer Details",
      'Ada Byron,ada@x.test,Active License,2,PC-1 (Online); PC-2 (Offline),"PC-1 - OS: Windows 11, IP: 10.0.0.7; PC-2 - OS: macOS, IP: 10.0.0.8"',
      "Ben,ben,Active License,0,None,None",
    ]);
  });

  it.each([
    ["A&B Co.", "A_B_Co__users.csv", "A_B_Co__licensed_users_2026-03-04.csv"],
    ["", "company_users.csv", "company_licensed_users_2026-03-04.csv"],
  ])("names the files of %j", (company, users, licensed) => {
    expect(usersCsvName(company)).toBe(users);
    expect(licensedUsersCsvName(company, new Date("2026-03-04T23:30:00Z"))).toBe(licensed);
  });
});
