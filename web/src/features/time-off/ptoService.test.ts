import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { apiUrl } from "@/lib/api/apiUrl";
import { answerWith, consoleLines, EMPTY_PAGE, WEB_PAGE } from "@/testing/replies";
import { server } from "@/testing/server";
import { resetSession } from "@/testing/session";
import { ptoService } from "./ptoService";

beforeEach(() => resetSession("jwt"));

function answerAll(status: number) {
  const seen: URL[] = [];
  server.use(
    http.all(`${apiUrl}/api/*`, ({ request }) => {
      seen.push(new URL(request.url));
      return HttpResponse.json({ detail: "down" }, { status });
    }),
  );
  return seen;
}

describe("ptoService failures", () => {
  it.each([
    { name: "getAllPTORequests", call: () => ptoService.getAllPTORequests(), text: "Failed to load PTO requests" },
    { name: "getMyPTORequests", call: () => ptoService.getMyPTORequests(), text: "Failed to load my PTO requests" },
    {
      name: "getCalendarEvents",
      call: () => ptoService.getCalendarEvents("2026-05-31", "2026-07-04"),
      text: "Failed to load calendar events",
    },
    { name: "getPTORequest", call: () => ptoService.getPTORequest("7"), text: "Failed to load PTO request" },
    { name: "getSimpleMembers", call: () => ptoService.getSimpleMembers(), text: "Failed to load members" },
    { name: "updatePTOSettings", call: () => ptoService.updatePTOSettings({} as never), text: "Failed to update PTO settings" },
    { name: "setEmployeeApprover", call: () => ptoService.setEmployeeApprover(1, null), text: "Failed to set employee approver" },
  ])("$name throws its text", async ({ call, text }) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    answerAll(500);
    await expect(call()).rejects.toThrow(text);
  });

  it.each([
    {
      name: "createPTORequest",
      call: () => ptoService.createPTORequest({} as never),
      value: { success: false, message: "Failed to create PTO request" },
    },
    {
      name: "deletePTORequest",
      call: () => ptoService.deletePTORequest("7"),
      value: { success: false, message: "Failed to delete PTO request" },
    },
    {
      name: "getMyApprovableEmployees",
      call: () => ptoService.getMyApprovableEmployees(),
      value: { isBackupApprover: false, approvableEmployeeIds: [] },
    },
    { name: "getHoursUsed", call: () => ptoService.getHoursUsed(), value: { success: false, hours: null, has_used_bonus: false } },
    {
      name: "getTimeEntryPreview",
      call: () => ptoService.getTimeEntryPreview("7"),
      value: { success: false, entries: [], total_hours: 0 },
    },
    { name: "getMyPendingApprovals", call: () => ptoService.getMyPendingApprovals(), value: { success: false, requests: [] } },
    {
      name: "getAllEmployeesUsage",
      call: () => ptoService.getAllEmployeesUsage(2024),
      value: { success: false, year: 2024, employees: [] },
    },
  ])("$name answers its fall-back", async ({ call, value }) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    answerAll(500);
    expect(await call()).toMatchObject(value);
  });

  it("lets the e-mail decision calls raise the call's error", async () => {
    answerAll(409);
    await expect(ptoService.submitEmailAction("t", "why")).rejects.toMatchObject({ response: { status: 409 } });
  });
});

describe("ptoService requests", () => {
  it.each([
    { name: "my employees", call: (year: number) => ptoService.getMyEmployeesUsage(year), path: "/api/pto/my-employees-usage" },
    { name: "all employees", call: (year: number) => ptoService.getAllEmployeesUsage(year), path: "/api/pto/all-employees-usage" },
  ])("sends the chosen year for $name", async ({ call, path }) => {
    const seen = answerAll(200);
    await call(2025);
    expect(seen.map((url) => url.pathname + url.search)).toEqual([`${path}?year=2025`]);
  });

  it("sends both delete choices as true unless told otherwise", async () => {
    const bodies: unknown[] = [];
    server.use(
      http.delete(`${apiUrl}/api/pto/:id`, async ({ request }) => {
        bodies.push(await request.json());
        return HttpResponse.json({ success: true, message: "ok" });
      }),
    );
    await ptoService.deletePTORequest("7");
    await ptoService.deletePTORequest("7", { deleteTime: false });
    expect(bodies).toEqual([
      { delete_connectwise_schedule: true, delete_connectwise_time: true },
      { delete_connectwise_schedule: true, delete_connectwise_time: false },
    ]);
  });
});

describe("ptoService and replies of the wrong shape", () => {
  const request = { id: 7, start_date_time: "2026-06-01T08:00:00Z", end_date_time: "2026-06-02T17:00:00Z" };
  const undated = { id: 7, start_date_time: "someday", end_date_time: "2026-06-02T17:00:00Z" };

  it.each([
    {
      name: "a page without items",
      path: "/pto",
      body: {},
      call: () => ptoService.getAllPTORequests(),
      text: "Failed to load PTO requests",
    },
    {
      name: "a request with an unreadable start",
      path: "/pto/my-requests",
      body: { items: [undated] },
      call: () => ptoService.getMyPTORequests(),
      text: "Failed to load my PTO requests",
    },
    {
      name: "the calendar as a page",
      path: "/pto/calendar",
      body: EMPTY_PAGE,
      call: () => ptoService.getCalendarEvents("2026-06-01", "2026-06-30"),
      text: "Failed to load calendar events",
    },
    {
      name: "a web page for one request",
      path: "/pto/7",
      body: WEB_PAGE,
      call: () => ptoService.getPTORequest("7"),
      text: "Failed to load PTO request",
    },
    {
      name: "members as an object",
      path: "/members/emails",
      body: { items: [] },
      call: () => ptoService.getSimpleMembers(),
      text: "Failed to load members",
    },
  ])("$name throws “$text”", async ({ path, body, call, text }) => {
    consoleLines();
    answerWith(path, body);
    await expect(call()).rejects.toThrow(text);
  });

  it.each([
    {
      name: "settings without success",
      path: "/pto/settings",
      body: { settings: {} },
      call: () => ptoService.getPTOSettings(),
      value: { success: false, message: "Failed to load PTO settings" },
    },
    {
      name: "settings whose lists are texts",
      path: "/pto/settings",
      body: {
        success: true,
        settings: {
          approval_threshold: 5,
          annual_hours_threshold: 160,
          approval_max_depth: 1,
          notification_emails: "a@b.test",
          reminder_schedule: {},
        },
      },
      call: () => ptoService.getPTOSettings(),
      value: { success: false, message: "Failed to load PTO settings" },
    },
    {
      name: "pending approvals as a page",
      path: "/pto/my-pending-approvals",
      body: EMPTY_PAGE,
      call: () => ptoService.getMyPendingApprovals(),
      value: { success: false, requests: [], message: "Failed to load pending approvals" },
    },
    {
      name: "approvers as null",
      path: "/pto/employee-approvers",
      body: null,
      call: () => ptoService.getEmployeeApprovers(),
      value: { success: false, employees: [], message: "Failed to load employee approvers" },
    },
    {
      name: "usage whose employees are no list",
      path: "/pto/my-employees-usage",
      body: { success: true, year: 2026, employees: 3 },
      call: () => ptoService.getMyEmployeesUsage(2026),
      value: { success: false, year: 2026, employees: [], message: "Failed to load employee usage" },
    },
    {
      name: "a create answered with nothing",
      path: "/pto",
      method: "post" as const,
      body: "",
      call: () => ptoService.createPTORequest({} as never),
      value: { success: false, message: "Failed to create PTO request" },
    },
  ])("$name answers its fall-back", async ({ path, body, call, value, method }) => {
    consoleLines();
    answerWith(path, body, method);
    expect(await call()).toEqual(value);
  });

  it("reads a request whose optional fields are missing", async () => {
    answerWith("/pto/7", request);
    expect(await ptoService.getPTORequest("7")).toMatchObject({
      id: "7",
      userName: "",
      status: "pending",
      timeEntryCount: 0,
      canApprove: false,
    });
  });
});
