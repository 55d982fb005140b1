import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makePtoRequest, timeOffBackend } from "@/testing/fakeBackend/timeOff";
import { makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { bodyOf, NOW, openAs, pickDay } from "./timeOffPages";
import { asksBeforeUnload, cancelLeaving, menuEntry } from "./leaveQuestion";

const ARTIFACTS = join(import.meta.dirname, "..", "..", "artifacts");
const suite = useBrowserSuite();
const { url } = suite;
let page: Page;

const robin = () => makeUser("MEMBER", [], { uuid: "user-robin", first_name: "Robin", last_name: "Lee" });
const approver = () => makeUser("MEMBER", ["pto_approve_requests"], { uuid: "user-ann", first_name: "Ann", last_name: "Park" });
const manager = () => makeUser("ADMIN", ["pto_manage_settings", "pto_approve_requests"], { uuid: "user-max" });

beforeAll(() => mkdirSync(ARTIFACTS, { recursive: true }));
beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

describe("time-off requests", () => {
  it("creates a request from the page, then resets the form", async () => {
    await openAs(page, url, robin(), "/dashboard/admin/pto/request");
    await page.getByRole("heading", { name: "New PTO Request" }).waitFor();
    await page.getByTestId("hours-used").getByText("16").waitFor();
    await page.getByRole("combobox", { name: "PTO Type" }).click();
    await page.getByRole("option", { name: "Jury Duty" }).click();
    await page.getByLabel("Reason for Request").fill("Called for jury service");
    await page.getByRole("button", { name: "Submit Request" }).click();
    await page.getByText("PTO request created successfully!").waitFor();
    expect(bodyOf("/pto")).toEqual({
      type: "jury_duty",
      is_bonus: false,
      start_date_time: "2026-06-10T13:00:00.000Z",
      end_date_time: "2026-06-10T22:00:00.000Z",
      reason: "Called for jury service",
    });
    expect(await page.getByLabel("Reason for Request").inputValue()).toBe("");
    expect(await page.getByRole("combobox", { name: "PTO Type" }).textContent()).toContain("Vacation");
  });

  it("asks before a filled-in request is left, and lets the user go once it is sent", async () => {
    await openAs(page, url, robin(), "/dashboard/admin/pto/request");
    await page.getByRole("heading", { name: "New PTO Request" }).waitFor();
    const reason = page.getByLabel("Reason for Request");
    await reason.fill("Family wedding");
    expect(await asksBeforeUnload(page)).toBe(true);
    await cancelLeaving(page, () => menuEntry(page, "Calendar").click(), reason, "Family wedding");

    await page.getByRole("button", { name: "Submit Request" }).click();
    await page.getByText("PTO request created successfully!").waitFor();
    expect(await asksBeforeUnload(page)).toBe(false);
    await menuEntry(page, "Calendar").click();
    await page.waitForURL((address) => address.pathname === "/dashboard/admin/pto/calendar");
  });

  it("shows each rule under its field and keeps the values", async () => {
    await openAs(page, url, robin(), "/dashboard/admin/pto/request");
    await pickDay(page, "To", "2026-06-10");
    await page.getByRole("button", { name: "To", exact: true }).click();
    await page.getByLabel("Time").fill("08:00");
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "Submit Request" }).click();
    await page.getByText("End date and time must be after start date and time").waitFor();
    await page.getByText("Reason is required").waitFor();
    expect(bodyOf("/pto")).toBeUndefined();
  });

  it("disables the bonus box with the reason that applies", async () => {
    const bonus = () => page.getByRole("checkbox", { name: "Vacation Bonus Request" });
    await openAs(page, url, robin(), "/dashboard/admin/pto/request");
    await page.getByText("Vacation bonus requires at least 3 business days").waitFor();
    expect(await bonus().isDisabled()).toBe(true);

    await pickDay(page, "To", "2026-06-12");
    await page.getByText("Request additional vacation bonus for this time off").waitFor();
    await bonus().click();
    expect(await bonus().getAttribute("data-state")).toBe("checked");

    // Friday to Monday is two business days: the bonus turns itself off.
    await pickDay(page, "From", "2026-06-12");
    await pickDay(page, "To", "2026-06-15");
    await page.getByText("Vacation bonus requires at least 3 business days").waitFor();
    expect(await bonus().getAttribute("data-state")).toBe("unchecked");

    timeOffBackend.hoursUsed = { success: true, hours: 40, has_used_bonus: true };
    await page.reload();
    await page.getByText("You have already used your vacation bonus this year").waitFor();
    expect(await bonus().isDisabled()).toBe(true);
  });

  it("says when the hours used could not be loaded", async () => {
    timeOffBackend.hoursUsed = { success: false, hours: null, has_used_bonus: false, message: "ConnectWise is not answering" };
    await openAs(page, url, robin(), "/dashboard/admin/pto/request");
    await page.getByText("Failed to load hours used").waitFor();
    await page.getByText("ConnectWise is not answering").waitFor();
    expect(await page.getByTestId("hours-used").textContent()).toBe("");
  });

  it("sends the list's filters and sort in the query; only All sorts by employee", async () => {
    timeOffBackend.requests = [
      makePtoRequest(1, { user_name: "Zoe Hart", status: "approved", start_date_time: "2026-06-15T13:00:00Z" }),
      makePtoRequest(2, { user_name: "Ann Park", status: "pending", start_date_time: "2026-06-16T13:00:00Z" }),
    ];
    await openAs(page, url, manager(), "/dashboard/admin/pto/requests");
    await page.getByRole("heading", { name: "All PTO Requests" }).waitFor();
    await page.getByRole("cell", { name: "Zoe Hart" }).waitFor();

    const listCall = (check: (query: URLSearchParams) => boolean) =>
      page.waitForRequest((request) => {
        const address = new URL(request.url());
        return address.pathname === "/api/pto" && check(address.searchParams);
      });

    let call = listCall((query) => query.get("sort_by") === "user_name");
    await page.getByRole("button", { name: "Employee" }).click();
    expect(new URL((await call).url()).searchParams.get("sort_order")).toBe("asc");

    call = listCall((query) => query.get("status") === "approved");
    await page.getByLabel("Filter Status").selectOption("approved");
    await call;

    call = listCall((query) => query.get("is_bonus") === "false");
    await page.getByLabel("Filter Bonus").selectOption("false");
    await call;

    call = listCall((query) => query.get("search") === "zoe");
    await page.getByPlaceholder("Search Employee").fill("zoe");
    const query = new URL((await call).url()).searchParams;
    expect(Object.fromEntries(query)).toMatchObject({ page: "1", page_size: "20", status: "approved", sort_by: "user_name" });

    await page.goto(url("/dashboard/admin/pto/my-requests"));
    await page.getByRole("heading", { name: "My PTO Requests" }).waitFor();
    await page.getByRole("columnheader", { name: "Employee" }).waitFor();
    expect(await page.getByRole("button", { name: "Employee" }).count()).toBe(0);
    expect(await page.getByPlaceholder("Search Employee").count()).toBe(0);
  });
});

describe("narrow request list", () => {
  it("lists requests as rows and searches after typing stops", async () => {
    timeOffBackend.requests = [
      makePtoRequest(1, { user_uuid: "user-robin", reason: "Beach week", is_bonus: true, status: "approved" }),
      makePtoRequest(2, { user_uuid: "user-robin", reason: "Dentist" }),
    ];
    await page.setViewportSize({ width: 420, height: 900 });
    await openAs(page, url, robin(), "/dashboard/admin/pto/my-requests");
    await page.getByRole("button", { name: "New PTO", exact: true }).waitFor();
    await page.getByText("Beach week").waitFor();
    await page.getByText("Bonus", { exact: true }).waitFor();
    const searches: string[] = [];
    page.on("request", (request) => {
      const search = new URL(request.url()).searchParams.get("search");
      if (search) searches.push(search);
    });
    const searched = page.waitForRequest((request) => {
      const address = new URL(request.url());
      return address.pathname === "/api/pto/my-requests" && address.searchParams.get("search") === "dent";
    });
    await page.getByPlaceholder("Search PTO requests...").pressSequentially("dent");
    expect(new URL((await searched).url()).searchParams.get("page")).toBe("1");
    await page.getByText("Beach week").waitFor({ state: "detached" });
    await page.getByText("Dentist").waitFor();
    expect(searches).toEqual(["dent"]);
  });
});

describe("request details", () => {
  const trip = () =>
    makePtoRequest(7, {
      user_uuid: "user-robin",
      user_name: "Robin Lee",
      status: "pending",
      start_date_time: "2026-06-15T13:00:00Z",
      end_date_time: "2026-06-17T22:00:00Z",
    });

  async function openDetails(user: ReturnType<typeof makeUser>) {
    await openAs(page, url, user, "/dashboard/admin/pto/calendar");
    await page.getByRole("button", { name: "Robin Lee", exact: true }).first().click();
    await page.getByRole("heading", { name: "PTO Request Details" }).waitFor();
    await page.getByText("Monday, June 15, 2026 at 8:00 AM").waitFor();
  }

  const footerButtons = () => page.getByRole("dialog").getByRole("button").filter({ hasNotText: /^$/ }).allTextContents();

  it.each([
    { who: "the requester", user: robin, canApprove: false, buttons: ["Time Entry", "Edit", "Delete"] },
    { who: "an approver", user: approver, canApprove: true, buttons: ["Edit", "Reject", "Approve"] },
  ])("shows $who the buttons $buttons", async ({ user, canApprove, buttons }) => {
    timeOffBackend.requests = [trip()];
    timeOffBackend.approver.approvable_employee_ids = ["user-robin"];
    if (canApprove) timeOffBackend.canApprove = ["7"];
    await openDetails(user());
    await page.getByRole("dialog").getByRole("button", { name: "Edit" }).waitFor();
    expect(await footerButtons()).toEqual(buttons);
  });

  it("shows another member the chip but does not open it", async () => {
    timeOffBackend.requests = [trip()];
    await openAs(page, url, makeUser("MEMBER", [], { uuid: "user-zoe" }), "/dashboard/admin/pto/calendar");
    const chip = page.getByRole("button", { name: "Robin Lee" }).first();
    expect(await chip.getAttribute("aria-disabled")).toBe("true");
    await chip.click({ force: true });
    expect(await page.getByRole("dialog").count()).toBe(0);
  });

  it("refuses a reject without a reason, then sends the trimmed reason", async () => {
    timeOffBackend.requests = [trip()];
    timeOffBackend.canApprove = ["7"];
    await openDetails(makeUser("MEMBER_ADMIN", ["pto_approve_requests"], { uuid: "user-ann" }));
    await page.getByRole("dialog").getByRole("button", { name: "Reject" }).click();
    await page.getByText("A rejection reason is required to proceed.").waitFor();
    const confirm = page.getByRole("button", { name: "Reject Request" });
    expect(await confirm.isDisabled()).toBe(true);
    await page.getByLabel("Rejection Reason").fill("  Team is short that week  ");
    await confirm.click();
    await page.getByText("PTO request rejected successfully!").waitFor();
    expect(bodyOf("/pto/7/approve")).toEqual({ is_approved: false, reason: "Team is short that week" });
  });

  it("offers the ConnectWise delete options that exist", async () => {
    timeOffBackend.requests = [{ ...trip(), has_connectwise_schedule_entry: true }];
    await openDetails(robin());
    await page.getByRole("dialog").getByRole("button", { name: "Delete" }).click();
    await page.getByText("Delete associated ConnectWise schedule entry").waitFor();
    expect(await page.getByText("Delete associated ConnectWise time entries").count()).toBe(0);
    await page.getByRole("checkbox", { name: "Delete associated ConnectWise schedule entry" }).click();
    await page.getByRole("button", { name: "Delete Request" }).click();
    await page.getByText("PTO request deleted successfully!").waitFor();
    expect(bodyOf("/pto/7")).toEqual({ delete_connectwise_schedule: false, delete_connectwise_time: false });
  });

  it("submits time entries with clamped hours", async () => {
    timeOffBackend.requests = [{ ...trip(), status: "approved" }];
    timeOffBackend.timeEntries = [
      { date: "2026-06-15", hours: 8, editable: true },
      { date: "2026-06-16", hours: 8, editable: true },
    ];
    await openDetails(robin());
    await page.getByRole("button", { name: "Time Entry" }).click();
    await page.getByRole("heading", { name: "ConnectWise Time Entries" }).waitFor();
    await page.getByText("Monday, June 15, 2026").waitFor();
    await page.getByLabel("Hours:").nth(1).fill("12");
    expect(await page.getByTestId("total-hours").textContent()).toBe("16.00 hours");
    await page.getByLabel("Hours:").nth(0).fill("4.5");
    await page.getByTestId("total-hours").getByText("12.50 hours").waitFor();
    await page.getByRole("button", { name: "Create Time Entries" }).click();
    await page.getByText("2 time entries added with 12.5 total hours").waitFor();
    expect(bodyOf("/pto/submit-time-entries/7")).toEqual({
      entries: [
        { date: "2026-06-15", hours: 4.5 },
        { date: "2026-06-16", hours: 8 },
      ],
    });
  });
});

describe("editing a request", () => {
  it("leaves an unknown type unchosen and asks for one", async () => {
    timeOffBackend.requests = [
      makePtoRequest(8, { type: "Sabbatical", start_date_time: "2026-06-15T13:00:00Z", end_date_time: "2026-06-15T22:00:00Z" }),
    ];
    await openAs(page, url, robin(), "/dashboard/admin/pto/calendar");
    await page.getByRole("button", { name: "Robin Lee", exact: true }).first().click();
    await page.getByRole("dialog").getByRole("button", { name: "Edit" }).click();
    await page.getByRole("heading", { name: "Edit PTO Request" }).waitFor();
    expect(await page.getByRole("combobox", { name: "PTO Type" }).textContent()).toContain("Select PTO type");
    await page.getByRole("button", { name: "Update Request" }).click();
    await page.getByText("Please select a PTO type").waitFor();
    await page.getByRole("combobox", { name: "PTO Type" }).click();
    await page.getByRole("option", { name: "Other" }).click();
    await page.getByRole("button", { name: "Update Request" }).click();
    await page.getByText("PTO request updated successfully!").waitFor();
    expect(bodyOf("/pto/8")).toMatchObject({ type: "other", start_date_time: "2026-06-15T13:00:00.000Z" });
  });
});

describe("calendar", () => {
  function seedMonth() {
    const day = (date: string, hour: number) => `${date}T${String(hour + 5).padStart(2, "0")}:00:00Z`;
    timeOffBackend.requests = [
      makePtoRequest(1, {
        user_name: "Robin Lee",
        status: "approved",
        type: "Vacation",
        start_date_time: day("2026-06-08", 8),
        end_date_time: day("2026-06-10", 17),
      }),
      makePtoRequest(2, {
        user_name: "Ann Park",
        status: "pending",
        type: "Jury Duty",
        start_date_time: day("2026-06-10", 8),
        end_date_time: day("2026-06-10", 17),
      }),
      makePtoRequest(3, {
        user_name: "Zoe Hart",
        status: "approved",
        type: "Military",
        start_date_time: day("2026-06-15", 8),
        end_date_time: day("2026-06-19", 17),
      }),
      makePtoRequest(4, {
        user_name: "Kim Ode",
        status: "approved",
        type: "Bereavement",
        start_date_time: day("2026-06-22", 8),
        end_date_time: day("2026-06-23", 17),
      }),
      makePtoRequest(5, {
        user_name: "Lee Moss",
        status: "approved",
        type: "Maternity/Paternity",
        start_date_time: day("2026-06-24", 8),
        end_date_time: day("2026-06-26", 17),
      }),
    ];
  }

  it("draws the wide month with chips and asks the Sunday-to-Saturday window", async () => {
    seedMonth();
    const call = page.waitForRequest((request) => new URL(request.url()).pathname === "/api/pto/calendar");
    await openAs(page, url, manager(), "/dashboard/admin/pto/calendar");
    const query = new URL((await call).url()).searchParams;
    expect([query.get("start_date"), query.get("end_date")]).toEqual(["2026-05-31", "2026-07-04"]);
    await page.getByRole("heading", { name: "June 2026" }).waitFor();
    await page.getByRole("button", { name: "Zoe Hart" }).first().waitFor();
    expect(await page.getByRole("button", { name: "Robin Lee" }).count()).toBe(3);
    expect(await page.locator('[data-status="pending"]').count()).toBe(1);
    await page.setViewportSize({ width: 1600, height: 1200 });
    await page.getByTestId("splash").waitFor({ state: "detached" });
    await page.screenshot({ path: join(ARTIFACTS, "pto-calendar.png"), fullPage: true });
    await page.setViewportSize({ width: 1280, height: 800 });
  });

  it("folds a crowded day into '+n more' and lists it in the day dialog", async () => {
    timeOffBackend.requests = ["Ann", "Bo", "Cy", "Di", "Ed", "Flo"].map((name, index) =>
      makePtoRequest(index + 1, { user_name: name, start_date_time: "2026-06-11T13:00:00Z", end_date_time: "2026-06-11T22:00:00Z" }),
    );
    await openAs(page, url, manager(), "/dashboard/admin/pto/calendar");
    await page.getByRole("button", { name: "+1 more" }).click();
    await page.getByRole("heading", { name: "Events for June 11, 2026" }).waitFor();
    const dialog = page.getByRole("dialog");
    expect(await dialog.getByRole("button").filter({ hasText: "From: Jun 11, 2026 at 8:00 AM" }).count()).toBe(6);
    await dialog.getByRole("button", { name: /Flo/ }).click();
    await page.getByRole("heading", { name: "PTO Request Details" }).waitFor();
  });

  it("opens a new request at 08:00 to 17:00 on a future day, and not on a past one", async () => {
    await openAs(page, url, robin(), "/dashboard/admin/pto/calendar");
    await page.getByRole("heading", { name: "June 2026" }).waitFor();
    await page.locator('[data-date="2026-6-9"]').click();
    expect(await page.getByRole("dialog").count()).toBe(0);
    await page.locator('[data-date="2026-6-18"]').click();
    await page.getByRole("heading", { name: "Submit PTO Request" }).waitFor();
    expect(await page.getByRole("button", { name: "From", exact: true }).textContent()).toContain("06/18/2026 08:00 AM");
    expect(await page.getByRole("button", { name: "To", exact: true }).textContent()).toContain("06/18/2026 05:00 PM");
  });

  it("keeps the month's day when the window turns narrow", async () => {
    await openAs(page, url, robin(), "/dashboard/admin/pto/calendar");
    await page.getByRole("button", { name: "Next month" }).click();
    await page.getByRole("heading", { name: "July 2026" }).waitFor();
    await page.setViewportSize({ width: 420, height: 900 });
    await page.getByText("PTO on Fri, Jul 10").waitFor();
    expect(await page.getByRole("button", { name: "PTO", exact: true }).getAttribute("title")).toBe("Create new PTO request");
    await page.getByRole("button", { name: "Today" }).click();
    await page.getByText("PTO on Wed, Jun 10").waitFor();
    await page.getByRole("heading", { name: "June 2026" }).waitFor();
  });

  it("shows the compact month and the day list when narrow", async () => {
    seedMonth();
    await page.setViewportSize({ width: 420, height: 900 });
    await openAs(page, url, manager(), "/dashboard/admin/pto/calendar");
    await page.getByText("PTO on Wed, Jun 10").waitFor();
    await page.getByText("Ann Park").waitFor();
    expect(await page.getByText("Robin Lee").count()).toBe(1);
    await page.getByRole("button", { name: "June 9, 2026" }).click();
    await page.getByText("PTO on Tue, Jun 9").waitFor();
    expect(await page.getByRole("button", { name: "PTO", exact: true }).getAttribute("title")).toBe(
      "Cannot create PTO request for past dates",
    );
    await page.getByRole("button", { name: "June 12, 2026" }).click();
    await page.getByText("No PTO requests for this date").waitFor();
  });
});

describe("approvals", () => {
  it("rejects a pending request only with a reason", async () => {
    timeOffBackend.pending = [
      {
        id: 9,
        employee_name: "Robin Lee",
        employee_email: "robin@example.test",
        type: "Vacation",
        start_date_time: "2026-03-30T13:00:00Z",
        end_date_time: "2026-04-02T22:00:00Z",
        total_days: 3,
        consecutive_days: 5,
        reason: "Spring break",
        created: "2026-03-01T15:00:00Z",
      },
    ];
    await openAs(page, url, approver(), "/dashboard/admin/pto/approvals");
    const card = page.getByTestId("pending-approval");
    await card.getByText("Mar 30 - Apr 2, 2026 · 3 days").waitFor();
    expect(await card.getByText("(5 consecutive)").count()).toBe(1);
    expect(await page.getByTestId("pending-count").textContent()).toBe("1");
    expect(await page.getByRole("tab", { name: "All Employees" }).count()).toBe(0);

    await card.getByRole("button", { name: "Reject" }).click();
    await page.getByText("Robin Lee's request for Mar 30 - Apr 2, 2026 (3 days)").waitFor();
    await page.getByRole("dialog").getByRole("button", { name: "Reject" }).click();
    await page.getByText("Please provide a reason for rejection").waitFor();
    expect(bodyOf("/pto/9/approve")).toBeUndefined();
    await page.getByLabel("Reason for Rejection").fill("Quarter close");
    await page.getByRole("dialog").getByRole("button", { name: "Reject" }).click();
    await page.getByText("Request rejected").waitFor();
    await page.getByText("All caught up!").waitFor();
    expect(bodyOf("/pto/9/approve")).toEqual({ is_approved: false, reason: "Quarter close" });
  });
});

describe("usage", () => {
  it("shares one year choice between my employees and all employees", async () => {
    timeOffBackend.usage = [
      { employee_id: 1, employee_name: "Robin Lee", employee_email: "robin@example.test", hours_used: 36, days_used: 4.5 },
    ];
    await openAs(page, url, makeUser("MEMBER", ["pto_approve_requests", "pto_approve_all_requests"]), "/dashboard/admin/pto/approvals");
    await page.getByText("All caught up!").waitFor();
    await page.getByRole("tab", { name: "My Employees" }).click();
    await page.getByRole("cell", { name: "36.0" }).waitFor();
    const usageCall = (path: string, year: string) =>
      page.waitForRequest((request) => {
        const address = new URL(request.url());
        return address.pathname === path && address.searchParams.get("year") === year;
      });
    let call = usageCall("/api/pto/my-employees-usage", "2025");
    await page.getByRole("combobox", { name: "Year" }).click();
    await page.getByRole("option", { name: "2025" }).click();
    await call;
    call = usageCall("/api/pto/all-employees-usage", "2025");
    await page.getByRole("tab", { name: "All Employees" }).click();
    await call;
    await page.getByText("Hours used by all employees organization-wide").waitFor();
  });
});

describe("e-mail decision page", () => {
  const preview = (changes: Record<string, unknown> = {}) => ({
    action: "approve",
    actionable: true,
    status: "pending",
    employee_name: "Robin Lee",
    pto_type: "Vacation",
    start_date: "2026-06-15",
    end_date: "2026-06-17",
    total_days: 3,
    reason: "Family trip",
    ...changes,
  });
  const approvalAnswered = (status: number) => () => {
    timeOffBackend.review.preview = preview();
    timeOffBackend.review.submitStatus = status;
  };
  const submissions = () => fakeBackend.bodies.filter((entry) => entry.path === "/pto/review/submit").map((entry) => entry.body);
  const referrerMeta = () => page.locator('meta[name="referrer"][content="no-referrer"]').count();

  async function openReview(search: string) {
    await page.clock.install({ time: NOW });
    await page.goto(url(`/pto/review${search}`));
  }

  it("approves once, 2500 ms after showing the request, then drops the token from the address", async () => {
    timeOffBackend.review.preview = preview();
    await openReview("?token=tok-1&action=approve");
    await page.getByRole("heading", { name: "Approving PTO request" }).waitFor();
    await page.getByText("Family trip").waitFor();
    expect(await referrerMeta()).toBe(1);
    await page.clock.runFor(2400);
    expect(submissions()).toEqual([]);
    await page.clock.runFor(200);
    await page.getByRole("heading", { name: "Approved" }).waitFor();
    await page.getByText("The PTO request has been approved.").waitFor();
    await page.clock.runFor(5000);
    expect(submissions()).toEqual([{ token: "tok-1" }]);
    expect(new URL(page.url()).search).toBe("");
    expect(fakeBackend.requests.filter((entry) => entry.path === "/pto/review/preview")).toHaveLength(1);
  });

  it("retries a denial that was not accepted, then shows it denied", async () => {
    timeOffBackend.review.preview = preview({ action: "deny" });
    timeOffBackend.review.submitSuccess = false;
    await openReview("?token=tok-2&action=deny");
    await page.getByRole("heading", { name: "Deny PTO request" }).waitFor();
    const confirm = page.getByRole("button", { name: "Confirm Denial" });
    expect(await confirm.isDisabled()).toBe(true);
    await page.getByLabel("Reason for denial").fill("  Coverage gap  ");
    await confirm.click();
    await page.getByText("Something went wrong").waitFor();
    timeOffBackend.review.submitSuccess = true;
    await page.getByRole("button", { name: "Try again" }).click();
    await page.getByRole("heading", { name: "Denied" }).waitFor();
    expect(submissions()).toEqual([
      { token: "tok-2", reason: "Coverage gap" },
      { token: "tok-2", reason: "Coverage gap" },
    ]);
  });

  it.each([
    { name: "no token", search: "", setup: () => undefined, title: "Link invalid" },
    {
      name: "a decided request",
      search: "?token=t",
      setup: () => (timeOffBackend.review.preview = preview({ actionable: false, status: "approved" })),
      title: "Already handled",
    },
    {
      name: "a lost approver",
      search: "?token=t",
      setup: () => (timeOffBackend.review.preview = preview({ actionable: false })),
      title: "Not authorized",
    },
    { name: "an expired link", search: "?token=t", setup: () => (timeOffBackend.review.previewStatus = 400), title: "Link invalid" },
    {
      name: "an approval already handled elsewhere",
      search: "?token=t",
      setup: approvalAnswered(409),
      title: "Already handled",
      wait: 2500,
    },
    {
      name: "an approver no longer allowed to decide",
      search: "?token=t",
      setup: approvalAnswered(403),
      title: "Not authorized",
      wait: 2500,
    },
    {
      name: "a preview the back end forbids",
      search: "?token=t",
      setup: () => (timeOffBackend.review.previewStatus = 403),
      title: "Something went wrong",
    },
  ])("shows $title for $name", async ({ search, setup, title, wait }) => {
    setup();
    await openReview(search);
    if (wait) {
      await page.getByRole("heading", { name: "Approving PTO request" }).waitFor();
      await page.clock.runFor(wait);
    }
    await page.getByRole("heading", { name: title }).waitFor();
    await page.getByRole("button", { name: "Go to Quorvelant" }).waitFor();
    // The page's own answer, never the session's: no sign-in page, and a decision is not sent twice.
    await page.clock.runFor(1000);
    expect(new URL(page.url()).pathname).toBe("/pto/review");
    expect(submissions().length).toBeLessThanOrEqual(1);
  });

  it("asks the preview again after a failure", async () => {
    timeOffBackend.review.previewStatus = 500;
    await openReview("?token=t");
    await page.getByText("We couldn't complete that. Please try again.").waitFor();
    timeOffBackend.review.previewStatus = 200;
    timeOffBackend.review.preview = preview({ action: "deny" });
    await page.getByRole("button", { name: "Try again" }).click();
    await page.getByRole("heading", { name: "Deny PTO request" }).waitFor();
  });

  it("removes the referrer policy when the page goes", async () => {
    timeOffBackend.review.preview = preview({ action: "deny" });
    await openReview("?token=t");
    await page.getByRole("heading", { name: "Deny PTO request" }).waitFor();
    expect(await referrerMeta()).toBe(1);
    await page.evaluate(() => window.history.pushState(null, "", "/unauthorized"));
    await page.evaluate(() => window.dispatchEvent(new PopStateEvent("popstate")));
    await page.clock.runFor(1000);
    await page.getByRole("heading", { name: "Deny PTO request" }).waitFor({ state: "detached" });
    expect(await referrerMeta()).toBe(0);
  });
});

describe("settings", () => {
  it("guards a tab change with unsaved changes and saves weekly reminders with their day", async () => {
    timeOffBackend.members = [{ id: 3, name: "Kim Ode", email: "kim@example.test" }];
    await openAs(page, url, manager(), "/dashboard/admin/pto/settings");
    const days = page.getByLabel("Days threshold:");
    await days.fill("7");
    await page.getByText("Unsaved changes").first().waitFor();
    await page.getByLabel("Annual hours:").fill("164");
    await page.getByText("(20.5 days)").waitFor();

    await page.getByRole("tab", { name: "PTO Approval" }).click();
    await page.getByRole("heading", { name: "Unsaved Changes" }).waitFor();
    await page.getByRole("button", { name: "Discard Changes" }).click();
    await page.getByText("No employees found.").waitFor();
    await page.getByRole("tab", { name: "Settings" }).click();
    expect(await page.getByLabel("Days threshold:").inputValue()).toBe("5");

    await page.getByRole("button", { name: "Add Recipient" }).click();
    await page.getByPlaceholder("Search members...").fill("KIM");
    await page.getByRole("button", { name: "Kim Ode (kim@example.test)" }).click();
    await page.getByRole("switch", { name: "Enable reminders" }).click();
    await page.getByRole("combobox", { name: "Frequency" }).click();
    await page.getByRole("option", { name: "Weekly" }).click();
    await page.getByRole("combobox", { name: "Day of Week" }).click();
    await page.getByRole("option", { name: "Friday" }).click();
    await page.getByRole("button", { name: "Update Settings" }).click();
    await page.getByText("PTO settings updated successfully").waitFor();
    expect(bodyOf("/pto/settings")).toEqual({
      approval_threshold: 5,
      annual_hours_threshold: 160,
      approval_max_depth: 1,
      notification_emails: ["kim@example.test"],
      backup_approvers: [],
      reminder_enabled: true,
      reminder_schedule: { frequency: "weekly", time: "08:00", day_of_week: "friday" },
    });
    expect(await page.getByText("Unsaved changes").count()).toBe(0);
  });
});
