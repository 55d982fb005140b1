import { http, HttpResponse } from "msw";
import type { Client, ClientTicket, Contact } from "@/features/clients/types";
import { json, pageOf, type FakeArea } from "./area";
import { noteBody } from "./state";

export function makeClient(id: number, name: string, fields: Partial<Client> = {}): Client {
  const [first = "", last = ""] = name.split(" ");
  return {
    uuid: `client-${id}`,
    id,
    name,
    email: `${first.toLowerCase()}@northwind.test`,
    role: "CLIENT",
    company: "Northwind",
    company_id: 1,
    join_date: `2026-0${(id % 9) + 1}-10T09:00:00Z`,
    device_assignment_count: id % 3,
    first_name: first,
    last_name: last,
    ...fields,
  };
}

export function makeClientTicket(id: number, fields: Partial<ClientTicket> = {}): ClientTicket {
  return {
    id,
    summary: `Ticket ${id}`,
    status: id % 2 ? "New" : "Closed",
    closed_flag: id % 2 === 0,
    board_name: "Help Desk",
    priority: { name: "Standard" },
    record_type: "ServiceTicket",
    last_updated_utc: "2026-12-01T10:00:00Z",
    link: `https://psa.example.test/tickets/${id}`,
    ...fields,
  };
}

function initialState() {
  return {
    clients: [] as Client[],
    contacts: [] as Contact[],
    tickets: [] as ClientTicket[],
    /** The body POST /clients answers with; undefined answers 204 without a body. */
    addAnswer: { success: true } as unknown,
    addStatus: 200,
    queries: [] as string[],
    ticketQueries: [] as string[],
  };
}

/** Customers' users, ConnectWise contacts and the client tickets; tests set the lists. */
export const clientsBackend = initialState();

export const clientsArea: FakeArea = {
  reset() {
    Object.assign(clientsBackend, initialState());
  },
  handlers(at) {
    const byUuid = (uuid: unknown) => clientsBackend.clients.find((client) => client.uuid === uuid);
    return [
      http.get(at("/clients"), ({ request }) => {
        const url = new URL(request.url);
        clientsBackend.queries.push(url.searchParams.toString());
        const search = (url.searchParams.get("search") ?? url.searchParams.get("name") ?? "").toLowerCase();
        return json(
          pageOf(
            clientsBackend.clients.filter((client) => client.name.toLowerCase().includes(search)),
            url,
          ),
        );
      }),
      http.post(at("/clients"), async ({ request }) => {
        await noteBody("/clients", request);
        if (clientsBackend.addAnswer === undefined) return new HttpResponse(null, { status: 204 });
        return json(clientsBackend.addAnswer, clientsBackend.addStatus);
      }),
      http.get(at("/clients/:uuid"), ({ params }) => {
        const client = byUuid(params.uuid);
        return client ? json(client) : json({ detail: "Not found" }, 404);
      }),
      http.patch(at("/clients/:uuid/role-and-permissions"), async ({ request, params }) => {
        const body = (await noteBody(`/clients/${params.uuid}/role-and-permissions`, request)) as { user_type: string };
        const client = byUuid(params.uuid);
        if (!client) return json({ message: "Client not found" }, 404);
        client.role = body.user_type;
        return json({ success: true });
      }),
      http.delete(at("/clients/:uuid"), ({ params }) => {
        if (!byUuid(params.uuid)) return json({ detail: "Client already gone" }, 404);
        clientsBackend.clients = clientsBackend.clients.filter((client) => client.uuid !== params.uuid);
        return new HttpResponse(null, { status: 204 });
      }),
      // The support area answers contacts too; with none of its own this area lets it.
      http.get(at("/connectwise/contacts"), ({ request }) => {
        if (clientsBackend.contacts.length === 0) return;
        const search = (new URL(request.url).searchParams.get("search") ?? "").toLowerCase();
        const items = clientsBackend.contacts.filter((contact) =>
          `${contact.first_name} ${contact.last_name ?? ""}`.toLowerCase().includes(search),
        );
        return json({ items, total: items.length, page: 1, total_pages: 1 });
      }),
      http.get(at("/tickets/client-tickets/:clientId"), ({ request }) => {
        const url = new URL(request.url);
        clientsBackend.ticketQueries.push(url.searchParams.toString());
        const closed = url.searchParams.get("closed_flag");
        const rows = clientsBackend.tickets.filter((ticket) => closed === null || String(ticket.closed_flag) === closed);
        const size = Number(url.searchParams.get("page_size") ?? 20);
        const page = Number(url.searchParams.get("page") ?? 1);
        const all = clientsBackend.tickets;
        return json({
          results: rows.slice((page - 1) * size, page * size),
          count: rows.length,
          counts: {
            total: all.length,
            open: all.filter((ticket) => !ticket.closed_flag).length,
            closed: all.filter((ticket) => ticket.closed_flag).length,
          },
        });
      }),
    ];
  },
};
