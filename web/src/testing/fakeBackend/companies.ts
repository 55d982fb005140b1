import { http, HttpResponse } from "msw";
import type { Company } from "@/features/companies";
import type { SentNotification } from "@/features/notifications/notificationApi";
import { json, pageOf, type FakeArea } from "./area";
import { noteBody } from "./state";

type Row = Record<string, unknown>;

/** What the companies routes answer; tests replace the lists, `failing` names routes that answer 500. */
export const companiesBackend = {
  companies: [] as Company[],
  psaCompanies: [] as Row[],
  /** Board preferences by company id. */
  preferences: {} as Record<number, Row[]>,
  boards: [] as { id: number; name: string }[],
  additions: [] as Row[],
  agreements: {} as Record<number, Row[]>,
  agreementAdditions: {} as Record<number, Row[]>,
  notifications: {} as Record<number, SentNotification[]>,
  /** The answer of PATCH remote_access: "company", "empty" (204) or a body. */
  remoteAccessAnswer: "company" as "company" | "empty" | Row,
  /** The answer of POST import; the default imports the PSA company. */
  importAnswer: null as Row | null,
  /** Devices and users by company id; a device's `assigned_users` follow the assign calls. */
  devices: {} as Record<number, Row[]>,
  users: {} as Record<number, Row[]>,
  licences: {} as Record<number, Row>,
  activeUsers: {} as Record<number, Row>,
  failing: [] as string[],
  nextPreferenceId: 900,
  /** The query strings of the list requests, oldest first. */
  queries: [] as string[],
};

export function makeCompany(id: number, fields: Partial<Company> = {}): Company {
  return {
    id,
    name: `Company ${id}`,
    identifier: `C${id}`,
    phone_number: "555-0100",
    fax_number: "",
    address_line1: `${id} Main St`,
    address_line2: "",
    city: "Austin",
    state_identifier: "TX",
    zip: "78701",
    created: "2026-03-01T12:00:00Z",
    link: `https://psa.example.test/company/${id}`,
    remote_access: false,
    remote_access_license_count: 0,
    device_count: 0,
    user_count: 0,
    client_survey_score: null,
    client_survey_response_count: 0,
    call_me: false,
    restrict_registration: false,
    restrict_login: false,
    restrict_as_default: false,
    has_restrictions: false,
    ...fields,
  };
}

const failed = () => json({ detail: "Server error" }, 500);
const TEXT_FILTERS = ["name", "identifier", "phone_number", "city", "state_identifier"];

function listCompanies(url: URL) {
  const params = url.searchParams;
  const search = params.get("search")?.toLowerCase();
  let rows = companiesBackend.companies.filter((company) => !search || company.name.toLowerCase().includes(search));
  for (const key of TEXT_FILTERS) {
    const value = params.get(key)?.toLowerCase();
    if (value)
      rows = rows.filter((company) =>
        String(company[key as keyof Company] ?? "")
          .toLowerCase()
          .includes(value),
      );
  }
  // Without a sort the back end answers the newest companies first.
  const sortBy = params.get("sort_by") as keyof Company | null;
  const direction = sortBy ? (params.get("sort_order") === "desc" ? -1 : 1) : -1;
  const key = sortBy ?? "id";
  const compare = (a: unknown, b: unknown) =>
    typeof a === "number" && typeof b === "number" ? a - b : String(a ?? "").localeCompare(String(b ?? ""));
  rows = [...rows].sort((a, b) => compare(a[key], b[key]) * direction);
  // An empty list has no pages at all.
  const size = Number(params.get("page_size") ?? 50);
  return { ...pageOf(rows, url), total_pages: Math.ceil(rows.length / size) };
}

export const companiesArea: FakeArea = {
  reset() {
    Object.assign(companiesBackend, {
      companies: [],
      psaCompanies: [],
      preferences: {},
      boards: [],
      additions: [],
      agreements: {},
      agreementAdditions: {},
      notifications: {},
      remoteAccessAnswer: "company",
      importAnswer: null,
      devices: {},
      users: {},
      licences: {},
      activeUsers: {},
      failing: [],
      nextPreferenceId: 900,
      queries: [],
    });
  },
  handlers(at) {
    const fails = (name: string) => companiesBackend.failing.includes(name);
    const byId = (id: unknown) => companiesBackend.companies.find((company) => String(company.id) === id);
    return [
      http.get(at("/companies"), ({ request }) => {
        const url = new URL(request.url);
        companiesBackend.queries.push(url.searchParams.toString());
        return fails("list") ? failed() : json(listCompanies(url));
      }),
      http.get(at("/companies/connectwise"), ({ request }) => {
        if (fails("psa-search")) return failed();
        const name = new URL(request.url).searchParams.get("name")?.toLowerCase() ?? "";
        return json(
          companiesBackend.psaCompanies.filter((company) =>
            String(company.name ?? "")
              .toLowerCase()
              .includes(name),
          ),
        );
      }),
      http.post(at("/companies/import/:psaId"), ({ params }) => {
        if (fails("import")) return json({ detail: "Company already exists" }, 400);
        if (companiesBackend.importAnswer) return json(companiesBackend.importAnswer);
        const psa = companiesBackend.psaCompanies.find((company) => String(company.id) === params.psaId);
        const id = 500 + companiesBackend.companies.length;
        companiesBackend.companies.push(makeCompany(id, { name: String(psa?.name ?? "Imported") }));
        return json({ success: true, company_id: id });
      }),
      http.get(at("/companies/:id"), ({ params }) => {
        const company = byId(params.id);
        return company && !fails("details") ? json(company) : json({ detail: "Not found" }, 404);
      }),
      http.patch(at("/companies/:id"), async ({ params, request }) => {
        const body = (await noteBody(`/companies/${String(params.id)}`, request)) as Partial<Company>;
        if (fails("patch")) return failed();
        const company = byId(params.id);
        if (!company) return json({ detail: "Not found" }, 404);
        const answer = companiesBackend.remoteAccessAnswer;
        if ("remote_access" in body && Object.keys(body).length === 1 && answer !== "company") {
          if (answer === "empty") {
            Object.assign(company, body);
            return new HttpResponse(null, { status: 204 });
          }
          return json(answer);
        }
        Object.assign(company, body);
        return json(company);
      }),
      http.get(at("/connectwise/company-board-preferences"), ({ request }) => {
        if (fails("preferences")) return failed();
        const company = Number(new URL(request.url).searchParams.get("company"));
        return json(companiesBackend.preferences[company] ?? []);
      }),
      http.get(at("/connectwise/board-preferences/available-boards"), () =>
        companiesBackend.boards.length ? json(companiesBackend.boards) : undefined,
      ),
      http.put(at("/connectwise/company-board-preferences/:id"), async ({ params, request }) => {
        const body = (await noteBody(`/connectwise/company-board-preferences/${String(params.id)}`, request)) as Row;
        if (fails("preference-save")) return failed();
        for (const list of Object.values(companiesBackend.preferences)) {
          const found = list.find((preference) => String(preference.id) === params.id);
          const board = companiesBackend.boards.find((entry) => entry.id === body.default_board);
          if (found) Object.assign(found, body, { default_board_detail: board ? { name: board.name } : null });
        }
        return json({ success: true });
      }),
      http.post(at("/connectwise/company-board-preferences"), async ({ request }) => {
        const body = (await noteBody("/connectwise/company-board-preferences", request)) as Row;
        if (fails("preference-save")) return failed();
        const company = Number(new URL(request.url).searchParams.get("company"));
        const board = companiesBackend.boards.find((entry) => entry.id === body.default_board);
        const created = { id: companiesBackend.nextPreferenceId++, ...body, default_board_detail: board ? { name: board.name } : null };
        (companiesBackend.preferences[company] ??= []).push(created);
        return json(created, 201);
      }),
      http.get(at("/connectwise-agreements/additions"), () => json(companiesBackend.additions)),
      http.get(at("/connectwise-agreements/companies/:id/agreements"), ({ params }) =>
        json(companiesBackend.agreements[Number(params.id)] ?? []),
      ),
      http.get(at("/connectwise-agreements/agreements/:id/additions"), ({ params }) =>
        json(companiesBackend.agreementAdditions[Number(params.id)] ?? []),
      ),
      http.patch(at("/connectwise-agreements/additions/:id/update-connectwise-id"), async ({ params, request }) => {
        await noteBody(`/connectwise-agreements/additions/${String(params.id)}/update-connectwise-id`, request);
        return fails("addition-save") ? failed() : json({ success: true });
      }),
      // Company devices are shared with remote access: this area answers only for companies it holds.
      http.get(at("/admin/company-devices"), ({ request }) => {
        const url = new URL(request.url);
        if (!(Number(url.searchParams.get("company_id")) in companiesBackend.devices)) return undefined;
        const search = url.searchParams.get("search")?.toLowerCase() ?? "";
        const rows = (companiesBackend.devices[Number(url.searchParams.get("company_id"))] ?? []).filter((device) =>
          String(device.computer_name).toLowerCase().includes(search),
        );
        return json(pageOf(rows, url));
      }),
      http.get(at("/admin/company-users"), ({ request }) => {
        const url = new URL(request.url);
        return json(pageOf(companiesBackend.users[Number(url.searchParams.get("company_id"))] ?? [], url));
      }),
      http.post(at("/admin/company-devices/:deviceId/assign"), async ({ params, request }) => {
        const devices = Object.values(companiesBackend.devices).flat();
        const device = devices.find((entry) => String(entry.id) === params.deviceId);
        if (!device) return undefined;
        const body = (await noteBody(`/admin/company-devices/${String(params.deviceId)}/assign`, request)) as { user_id: number };
        const user = Object.values(companiesBackend.users)
          .flat()
          .find((entry) => entry.id === body.user_id);
        if (!user) return json({ success: false, message: "Unknown device or user" });
        device.assigned_users = [...((device.assigned_users as Row[]) ?? []), user];
        return json({ success: true, message: "Assigned" });
      }),
      http.delete(at("/admin/company-devices/:deviceId/assignments/:userId"), ({ params }) => {
        const device = Object.values(companiesBackend.devices)
          .flat()
          .find((entry) => String(entry.id) === params.deviceId);
        if (!device) return undefined;
        device.assigned_users = ((device.assigned_users as Row[]) ?? []).filter((user) => String(user.id) !== params.userId);
        return json({ success: true, message: "Removed" });
      }),
      http.get(at("/admin/company-licenses/:id"), ({ params }) =>
        json(companiesBackend.licences[Number(params.id)] ?? { in_use_slots: 0 }),
      ),
      http.get(at("/admin/company-active-users/:id"), ({ params }) =>
        json(companiesBackend.activeUsers[Number(params.id)] ?? { count: 0, users: [] }),
      ),
      http.get(at("/notifications/companies/:id"), ({ params, request }) =>
        json(pageOf(companiesBackend.notifications[Number(params.id)] ?? [], new URL(request.url))),
      ),
    ];
  },
};
