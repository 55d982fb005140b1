import { http } from "msw";
import type { Computer, RevokedAssignment, UserSummary } from "@/features/remote-access/types";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

/** A company device as the back end sends it. */
interface CompanyDeviceRow {
  id: number;
  computer_name?: string | null;
  is_online: boolean;
  last_seen?: string | null;
  assigned_users?: { id: number }[];
}

export function makeRemoteUser(id: number, first: string, last: string): UserSummary {
  return { id, first_name: first, last_name: last, username: `${first}.${last}`.toLowerCase() };
}

export function makeComputer(id: number, fields: Partial<Computer> = {}): Computer {
  return {
    id,
    session_id: `session-${id}`,
    computer_name: `PC-${String(id).padStart(3, "0")}`,
    is_online: id % 2 === 1,
    processor: "Intel Core i5",
    total_memory_mb: 16384,
    operating_system: "Windows 11 Pro",
    assigned_users: [],
    ...fields,
  };
}

function initialState() {
  return {
    computers: [] as Computer[],
    users: [] as UserSummary[],
    revoked: [] as RevokedAssignment[],
    /** Seats paid for and free to reuse. */
    freeSeats: 0,
    connectUrl: "https://remote.example.test/session" as string | null,
    assignStatus: 200,
    companyDevices: [] as CompanyDeviceRow[],
    /** Query strings of every GET /devices, oldest first. */
    computerQueries: [] as string[],
  };
}

/** Remote computers, their users and seats; tests set the lists and the free seats. */
export const remoteAccessBackend = initialState();

function summary() {
  const holders = [...new Set(remoteAccessBackend.computers.flatMap((computer) => computer.assigned_users.map((user) => user.id)))];
  const occupied = holders.map((userId, index) => ({
    id: index + 1,
    slot_number: index + 1,
    is_available: false,
    current_user_id: userId,
    created_at: "2026-12-01T09:00:00Z",
    last_freed_at: null,
  }));
  const free = Array.from({ length: remoteAccessBackend.freeSeats }, (_, index) => ({
    id: 100 + index,
    slot_number: 100 + index,
    is_available: true,
    current_user_id: null,
    created_at: "2026-11-01T09:00:00Z",
    last_freed_at: "2026-12-02T09:00:00Z",
  }));
  return {
    total_slots: occupied.length + free.length,
    available_slots: free.length,
    in_use_slots: occupied.length,
    slots: [...occupied, ...free],
  };
}

function assignmentsByUser() {
  const byUser: Record<string, unknown[]> = {};
  for (const computer of remoteAccessBackend.computers) {
    for (const user of computer.assigned_users) {
      (byUser[user.id] ??= []).push({
        id: computer.id,
        computer_name: computer.computer_name,
        is_online: computer.is_online,
        operating_system: computer.operating_system,
        network_address: `10.0.0.${computer.id}`,
      });
    }
  }
  return byUser;
}

function computerPage(url: URL) {
  const search = (url.searchParams.get("search") ?? "").toLowerCase();
  const page = Number(url.searchParams.get("page") ?? 1);
  const size = Number(url.searchParams.get("pageSize") ?? 10);
  const sortBy = url.searchParams.get("sortBy") as keyof Computer | null;
  const direction = url.searchParams.get("sortOrder") === "desc" ? -1 : 1;
  const rows = remoteAccessBackend.computers.filter((computer) => computer.computer_name.toLowerCase().includes(search));
  if (sortBy)
    rows.sort((a, b) => (String(a[sortBy]) < String(b[sortBy]) ? -direction : String(a[sortBy]) > String(b[sortBy]) ? direction : 0));
  return { items: rows.slice((page - 1) * size, page * size), page, total: rows.length, total_pages: Math.ceil(rows.length / size) };
}

const computerById = (id: unknown) => remoteAccessBackend.computers.find((computer) => String(computer.id) === id);

export const remoteAccessArea: FakeArea = {
  reset() {
    Object.assign(remoteAccessBackend, initialState());
  },
  handlers(at) {
    return [
      http.get(at("/billing/summary-simplified"), () => json(summary())),
      http.get(at("/user-computer-assignments"), () => json(assignmentsByUser())),
      http.get(at("/revoked-assignments-simplified"), () => json(remoteAccessBackend.revoked)),
      http.get(at("/devices"), ({ request }) => {
        const url = new URL(request.url);
        remoteAccessBackend.computerQueries.push(url.searchParams.toString());
        return json(computerPage(url));
      }),
      http.get(at("/users"), () => json(remoteAccessBackend.users)),
      http.post(at("/remote-access"), async ({ request }) => {
        await noteBody("/remote-access", request);
        return json(remoteAccessBackend.connectUrl ? { url: remoteAccessBackend.connectUrl } : {});
      }),
      http.post(at("/devices/:id/assign-simplified"), async ({ request, params }) => {
        const body = (await noteBody(`/devices/${params.id}/assign-simplified`, request)) as { user_id: number };
        if (remoteAccessBackend.assignStatus !== 200) return json({ detail: "refused" }, remoteAccessBackend.assignStatus);
        const computer = computerById(params.id);
        const user = remoteAccessBackend.users.find((candidate) => candidate.id === body.user_id);
        if (!computer || !user) return json({ detail: "Not found" }, 404);
        computer.assigned_users.push(user);
        remoteAccessBackend.freeSeats = Math.max(0, remoteAccessBackend.freeSeats - 1);
        return json({ success: true });
      }),
      http.delete(at("/devices/:id/assignments/:userId"), ({ params }) => {
        const computer = computerById(params.id);
        if (!computer) return json({ detail: "Not found" }, 404);
        const userId = Number(params.userId);
        computer.assigned_users = computer.assigned_users.filter((user) => user.id !== userId);
        remoteAccessBackend.revoked.push({
          id: remoteAccessBackend.revoked.length + 1,
          user_id: userId,
          computer_id: computer.id,
          revoked_at: new Date().toISOString(),
        });
        return json({ success: true });
      }),
      http.post(at("/admin/remove-all-users"), () => {
        const removed = new Set(remoteAccessBackend.computers.flatMap((computer) => computer.assigned_users.map((user) => user.id))).size;
        const devices = remoteAccessBackend.computers.filter((computer) => computer.assigned_users.length > 0).length;
        remoteAccessBackend.computers.forEach((computer) => (computer.assigned_users = []));
        return json({ removed, devices_processed: devices });
      }),
      http.get(at("/admin/company-devices"), ({ request }) => {
        const url = new URL(request.url);
        const size = Number(url.searchParams.get("page_size") ?? 10);
        const page = Number(url.searchParams.get("page") ?? 1);
        const rows = remoteAccessBackend.companyDevices;
        return json({ items: rows.slice((page - 1) * size, page * size), total: rows.length, total_pages: Math.ceil(rows.length / size) });
      }),
      http.post(at("/admin/company-devices/:id/assign"), async ({ request, params }) => {
        const body = (await noteBody(`/admin/company-devices/${params.id}/assign`, request)) as { user_id: number };
        const device = remoteAccessBackend.companyDevices.find((candidate) => String(candidate.id) === params.id);
        if (!device) return json({ success: false, message: "Device not found" });
        device.assigned_users = [...(device.assigned_users ?? []), { id: body.user_id }];
        return json({ success: true, message: "Assigned" });
      }),
      http.delete(at("/admin/company-devices/:id/assignments/:userId"), ({ params }) => {
        const device = remoteAccessBackend.companyDevices.find((candidate) => String(candidate.id) === params.id);
        if (!device) return json({ detail: "Device not found" }, 404);
        device.assigned_users = (device.assigned_users ?? []).filter((user) => String(user.id) !== params.userId);
        return json({ success: true, message: "Removed" });
      }),
    ];
  },
};
