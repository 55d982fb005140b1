import { http } from "msw";
import type { PtoRequestRecord } from "@/features/time-off/ptoRecords";
import type {
  EmailActionPreview,
  EmployeeApprover,
  EmployeeUsage,
  PendingApproval,
  PtoSettings,
  SimpleMember,
  TimeEntryPreviewEntry,
} from "@/features/time-off/ptoServiceTypes";
import { DEFAULT_SETTINGS } from "@/features/time-off/settingsRules";
import { json, pageOf, type FakeArea } from "./area";
import { fakeBackend, noteBody } from "./state";

interface StoredRequest extends PtoRequestRecord {
  id: number;
  user_name: string;
  user_uuid: string;
  status: string;
  type: string;
  is_bonus: boolean;
  reason: string;
}

function initialState() {
  return {
    requests: [] as StoredRequest[],
    nextId: 100,
    hoursUsed: { success: true, hours: 16, has_used_bonus: false } as {
      success: boolean;
      hours: number | null;
      has_used_bonus: boolean;
      message?: string;
    },
    approver: { is_backup_approver: false, approvable_employee_ids: [] as string[] },
    /** Ids of requests the signed-in user may decide on. */
    canApprove: [] as string[],
    timeEntries: [] as TimeEntryPreviewEntry[],
    settings: { ...DEFAULT_SETTINGS, timezone_display: "Times are in America/Chicago" } as PtoSettings,
    members: [] as SimpleMember[],
    approvers: [] as EmployeeApprover[],
    pending: [] as PendingApproval[],
    usage: [] as EmployeeUsage[],
    review: { preview: null as EmailActionPreview | null, previewStatus: 200, submitStatus: 200, submitSuccess: true },
  };
}

/** The time-off requests and settings the fake back end holds; tests change them directly. */
export const timeOffBackend = initialState();

export function makePtoRequest(id: number, fields: Partial<StoredRequest> = {}): StoredRequest {
  return {
    id,
    user_name: "Robin Lee",
    user_uuid: "user-robin",
    status: "pending",
    type: "Vacation",
    is_bonus: false,
    reason: "Family trip",
    start_date_time: new Date().toISOString(),
    end_date_time: new Date().toISOString(),
    created: new Date().toISOString(),
    ...fields,
  };
}

const SORT_FIELDS: Record<string, keyof StoredRequest> = {
  user_name: "user_name",
  start_date_time: "start_date_time",
  end_date_time: "end_date_time",
};

function listOf(url: URL, own: boolean) {
  const query = url.searchParams;
  let rows = timeOffBackend.requests.filter((row) => !own || row.user_uuid === fakeBackend.me.uuid);
  const search = query.get("search")?.toLowerCase();
  if (search) rows = rows.filter((row) => row.user_name.toLowerCase().includes(search) || row.reason.toLowerCase().includes(search));
  const status = query.get("status");
  if (status) rows = rows.filter((row) => row.status === status);
  const field = SORT_FIELDS[query.get("sort_by") ?? ""];
  if (field) {
    const sign = query.get("sort_order") === "asc" ? 1 : -1;
    rows = [...rows].sort((a, b) => sign * String(a[field]).localeCompare(String(b[field])));
  }
  return pageOf(rows, url);
}

const overlaps = (row: StoredRequest, from: string, to: string) =>
  row.start_date_time.slice(0, 10) <= to && row.end_date_time.slice(0, 10) >= from;

const done = (message: string) => json({ success: true, message });

export const timeOffArea: FakeArea = {
  reset() {
    Object.assign(timeOffBackend, initialState());
  },
  handlers(at) {
    const byId = (id: unknown) => timeOffBackend.requests.find((row) => String(row.id) === id);
    return [
      http.get(at("/pto/my-requests"), ({ request }) => json(listOf(new URL(request.url), true))),
      http.get(at("/pto/calendar"), ({ request }) => {
        const query = new URL(request.url).searchParams;
        return json(timeOffBackend.requests.filter((row) => overlaps(row, query.get("start_date") ?? "", query.get("end_date") ?? "")));
      }),
      http.get(at("/pto/hours-used"), () => json(timeOffBackend.hoursUsed)),
      http.get(at("/pto/my-approvable-employees"), () => json(timeOffBackend.approver)),
      http.get(at("/pto/settings"), () => json({ success: true, settings: timeOffBackend.settings })),
      http.put(at("/pto/settings"), async ({ request }) => {
        Object.assign(timeOffBackend.settings, await noteBody("/pto/settings", request));
        return done("Settings saved");
      }),
      http.get(at("/members/emails"), () => (timeOffBackend.members.length ? json(timeOffBackend.members) : undefined)),
      http.get(at("/pto/employee-approvers"), () => json({ success: true, employees: timeOffBackend.approvers })),
      http.post(at("/pto/employee-approvers"), async ({ request }) => {
        await noteBody("/pto/employee-approvers", request);
        return done("Approver saved");
      }),
      http.get(at("/pto/my-pending-approvals"), () => json({ success: true, requests: timeOffBackend.pending })),
      http.get(at("/pto/my-employees-usage"), ({ request }) =>
        json({ success: true, year: Number(new URL(request.url).searchParams.get("year") ?? 2026), employees: timeOffBackend.usage }),
      ),
      http.get(at("/pto/all-employees-usage"), ({ request }) =>
        json({ success: true, year: Number(new URL(request.url).searchParams.get("year") ?? 2026), employees: timeOffBackend.usage }),
      ),
      http.get(at("/pto/review/preview"), () => {
        const { preview, previewStatus } = timeOffBackend.review;
        return previewStatus === 200 && preview ? json(preview) : json({ detail: "No" }, previewStatus === 200 ? 400 : previewStatus);
      }),
      http.post(at("/pto/review/submit"), async ({ request }) => {
        await noteBody("/pto/review/submit", request);
        const { submitStatus, submitSuccess } = timeOffBackend.review;
        return submitStatus === 200 ? json({ success: submitSuccess }) : json({ detail: "No" }, submitStatus);
      }),
      http.get(at("/pto/time-entry-preview/:id"), ({ params }) => {
        const row = byId(params.id);
        if (!row) return json({ success: false, message: "PTO request not found" });
        const entries = timeOffBackend.timeEntries;
        const total = entries.reduce((sum, entry) => sum + entry.hours, 0);
        const pto_request = { type: row.type.toLowerCase(), start_date_time: row.start_date_time, end_date_time: row.end_date_time };
        return json({ success: true, entries, total_hours: total, pto_request });
      }),
      http.post(at("/pto/submit-time-entries/:id"), async ({ request, params }) => {
        const body = (await noteBody(`/pto/submit-time-entries/${String(params.id)}`, request)) as { entries: { hours: number }[] };
        const total = body.entries.reduce((sum, entry) => sum + entry.hours, 0);
        const row = byId(params.id);
        if (row) Object.assign(row, { has_time_entries: true, time_entry_count: body.entries.length });
        return json({ success: true, entries_created: body.entries.length, total_hours: total });
      }),
      http.get(at("/pto"), ({ request }) => json(listOf(new URL(request.url), false))),
      http.post(at("/pto"), async ({ request }) => {
        const body = (await noteBody("/pto", request)) as Partial<StoredRequest>;
        const me = fakeBackend.me;
        timeOffBackend.requests.push(
          makePtoRequest(timeOffBackend.nextId++, { ...body, user_uuid: me.uuid, user_name: `${me.first_name} ${me.last_name}` }),
        );
        return done("Your request was sent to your approver");
      }),
      http.get(at("/pto/:id"), ({ params }) => {
        const row = byId(params.id);
        if (!row) return json({ detail: "Not found" }, 404);
        return json({ ...row, can_approve: timeOffBackend.canApprove.includes(String(row.id)) });
      }),
      http.patch(at("/pto/:id"), async ({ request, params }) => {
        const body = (await noteBody(`/pto/${String(params.id)}`, request)) as Partial<StoredRequest>;
        const row = byId(params.id);
        if (row) Object.assign(row, body);
        return row ? done("Updated") : json({ success: false, message: "Not found" }, 404);
      }),
      http.delete(at("/pto/:id"), async ({ request, params }) => {
        await noteBody(`/pto/${String(params.id)}`, request);
        timeOffBackend.requests = timeOffBackend.requests.filter((row) => String(row.id) !== params.id);
        return done("Deleted");
      }),
      http.post(at("/pto/:id/approve"), async ({ request, params }) => {
        const body = (await noteBody(`/pto/${String(params.id)}/approve`, request)) as { is_approved: boolean; reason?: string };
        const row = byId(params.id);
        if (row) Object.assign(row, body.is_approved ? { status: "approved" } : { status: "rejected", rejection_reason: body.reason });
        timeOffBackend.pending = timeOffBackend.pending.filter((item) => String(item.id) !== params.id);
        return done(body.is_approved ? "Approved" : "Rejected");
      }),
    ];
  },
};
