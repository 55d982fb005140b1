import { http, HttpResponse } from "msw";
import type { StatusOption, Ticket, TicketListItem, TimelineItem } from "@/features/tickets/api/ticketTypes";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

export type FakeTicket = TicketListItem & Ticket;

/** The tickets, timelines and callbacks the fake back end holds; tests replace parts of it. */
export const ticketsBackend = {
  tickets: [] as FakeTicket[],
  /** Each ticket's timeline, newest first, as the back end pages it. */
  notes: {} as Record<string, TimelineItem[]>,
  notesPageSize: 10,
  statuses: [] as StatusOption[],
  priorities: [] as StatusOption[],
  noteStatus: 200,
  uploadStatus: 200,
  /** Milliseconds the upload reply waits, so a test can see the progress overlay. */
  uploadDelay: 0,
  callbacks: {} as Record<string, { exists: boolean; state?: string }>,
  nextCallId: 1,
  nextId: 5000,
  /** Status and body of POST /tickets when it should fail. */
  createFailure: null as { status: number; body: unknown } | null,
  createdSchedulingAvailable: true,
};

const DAY = 86_400_000;

export function makeTicket(id: number, fields: Partial<FakeTicket> = {}): FakeTicket {
  const updated = new Date(Date.now() - id * 60_000).toISOString();
  return {
    id,
    summary: `Printer jam on floor ${id}`,
    status: "New",
    closed_flag: false,
    priority: { name: "Standard" },
    record_type: "ServiceTicket",
    contact_name: "Dana Lee",
    entered_date_utc: new Date(Date.now() - 3 * DAY).toISOString(),
    last_updated_utc: updated,
    read_status: [],
    initial_description: "The printer on floor two jams.",
    resources_detail: [{ identifier: "ak", name: "Alex Kim" }],
    contact_phone_number: "5551234567",
    call_scheduling_available: true,
    ...fields,
  };
}

export function makeNote(id: number, dateCreated: string, fields: Partial<TimelineItem> = {}): TimelineItem {
  return {
    id,
    type: "note",
    text: `Note ${id}`,
    detail_description_flag: true,
    created_by: "tech@example.test",
    created_by_name: "Alex Kim",
    date_created: dateCreated,
    ...fields,
  };
}

function matches(ticket: FakeTicket, query: URLSearchParams): boolean {
  const has = (key: string, value: string | null | undefined) => {
    const wanted = query.get(key);
    return !wanted || (value ?? "").toLowerCase().includes(wanted.toLowerCase());
  };
  return (
    has("search", ticket.summary) &&
    has("summary", ticket.summary) &&
    has("id", String(ticket.id)) &&
    has("status", ticket.status) &&
    has("priority", ticket.priority?.name) &&
    has("contact_name", ticket.contact_name)
  );
}

function listAnswer(url: URL) {
  const query = url.searchParams;
  const matching = ticketsBackend.tickets.filter((ticket) => matches(ticket, query));
  const closed = query.get("closed_flag");
  const shown = closed === null ? matching : matching.filter((ticket) => String(ticket.closed_flag) === closed);
  const sortBy = (query.get("sort_by") ?? "last_updated_utc") as keyof FakeTicket;
  const direction = query.get("sort_order") === "asc" ? 1 : -1;
  const sorted = [...shown].sort((a, b) => (String(a[sortBy] ?? "") < String(b[sortBy] ?? "") ? -direction : direction));
  const page = Number(query.get("page") ?? 1);
  return {
    count: sorted.length,
    next: null,
    previous: null,
    results: sorted.slice((page - 1) * 20, page * 20),
    counts: {
      total: matching.length,
      open: matching.filter((ticket) => !ticket.closed_flag).length,
      closed: matching.filter((ticket) => ticket.closed_flag).length,
    },
  };
}

const findTicket = (id: unknown) => ticketsBackend.tickets.find((ticket) => String(ticket.id) === String(id));
const timeline = (id: unknown) => (ticketsBackend.notes[String(id)] ??= []);
const notFound = () => json({ detail: "Not found." }, 404);

export const ticketsArea: FakeArea = {
  reset() {
    Object.assign(ticketsBackend, {
      tickets: [],
      notes: {},
      notesPageSize: 10,
      statuses: [
        { id: "New", name: "New" },
        { id: "In Progress", name: "In Progress" },
        { id: "Closed", name: "Closed" },
      ],
      priorities: [
        { id: 1, name: "Critical" },
        { id: 2, name: "Standard" },
      ],
      noteStatus: 200,
      uploadStatus: 200,
      uploadDelay: 0,
      callbacks: {},
      nextCallId: 1,
      nextId: 5000,
      createFailure: null,
      createdSchedulingAvailable: true,
    });
  },
  handlers: (at) => [
    http.post(at("/tickets"), async ({ request }) => {
      const { data } = (await noteBody("/tickets", request)) as { data: { summary: string } };
      if (ticketsBackend.createFailure) return json(ticketsBackend.createFailure.body, ticketsBackend.createFailure.status);
      const ticket = makeTicket(ticketsBackend.nextId++, {
        summary: data.summary,
        call_scheduling_available: ticketsBackend.createdSchedulingAvailable,
      });
      ticket.link = `https://psa.example.test/tickets/${ticket.id}`;
      ticketsBackend.tickets.push(ticket);
      return json(ticket);
    }),
    http.get(at("/tickets/my-tickets"), ({ request }) => json(listAnswer(new URL(request.url)))),
    http.get(at("/tickets/company-tickets"), ({ request }) => json(listAnswer(new URL(request.url)))),
    http.get(at("/tickets/callback/:callId/status"), ({ params }) =>
      json(ticketsBackend.callbacks[String(params.callId)] ?? { exists: false }),
    ),
    http.post(at("/tickets/callback/:callId/end"), ({ params }) => {
      delete ticketsBackend.callbacks[String(params.callId)];
      return json({ success: true });
    }),
    http.get(at("/connectwise/ticket-priorities"), () => (ticketsBackend.priorities.length ? json(ticketsBackend.priorities) : undefined)),
    // Only numeric ids are tickets; other names under /tickets belong to other handlers.
    http.get(at("/tickets/:id"), ({ params }) => {
      if (!/^\d+$/.test(String(params.id))) return undefined;
      const ticket = findTicket(params.id);
      return ticket ? json(ticket) : notFound();
    }),
    http.get(at("/tickets/:id/notes"), ({ params, request }) => {
      if (!findTicket(params.id)) return notFound();
      const page = Number(new URL(request.url).searchParams.get("page") ?? 1);
      const size = ticketsBackend.notesPageSize;
      const items = timeline(params.id);
      return json({ results: items.slice((page - 1) * size, page * size), next: page * size < items.length ? `?page=${page + 1}` : null });
    }),
    http.post(at("/tickets/:id/notes"), async ({ params, request }) => {
      const body = (await noteBody(`/tickets/${params.id}/notes`, request)) as { text: string };
      if (ticketsBackend.noteStatus !== 200) return json({ detail: "failed" }, ticketsBackend.noteStatus);
      const note = makeNote(ticketsBackend.nextId++, new Date().toISOString(), {
        text: body.text,
        created_by: "me",
        created_by_name: "Me",
      });
      timeline(params.id).unshift(note);
      return json(note);
    }),
    http.post(at("/tickets/:id/read"), ({ params }) => {
      const ticket = findTicket(params.id);
      if (ticket) ticket.read_status = [{ user: 1, read_at: new Date().toISOString() }];
      return json({ success: true });
    }),
    http.post(at("/tickets/:id/attachments"), async ({ params, request }) => {
      const form = await request.formData();
      if (ticketsBackend.uploadDelay) await new Promise((resolve) => setTimeout(resolve, ticketsBackend.uploadDelay));
      if (ticketsBackend.uploadStatus !== 200) return json({ detail: "failed" }, ticketsBackend.uploadStatus);
      const files = form.getAll("files") as File[];
      const items = files.map((file) =>
        makeNote(ticketsBackend.nextId++, new Date().toISOString(), {
          type: "document",
          file_name: file.name,
          size: file.size,
          document_type: "Attachment",
          guid: `g-${file.name}`,
        }),
      );
      timeline(params.id).unshift(...items);
      return json({ timeline_items: items });
    }),
    http.get(
      at("/tickets/:id/attachments/:guid/download/:name"),
      ({ params }) =>
        new HttpResponse("file body", {
          headers: {
            "content-type": "application/octet-stream",
            "content-disposition": `attachment; filename="${String(params.name)}"; size=9`,
          },
        }),
    ),
    http.get(at("/tickets/:id/statuses"), () => json(ticketsBackend.statuses)),
    http.put(at("/tickets/:id/status"), async ({ params, request }) => {
      const body = (await noteBody(`/tickets/${params.id}/status`, request)) as { status_id: string };
      const ticket = findTicket(params.id);
      if (!ticket) return notFound();
      ticket.status = String(body.status_id);
      ticket.closed_flag = ticket.status === "Closed";
      return json({ success: true });
    }),
    http.post(at("/tickets/:id/callback"), async ({ params, request }) => {
      await noteBody(`/tickets/${params.id}/callback`, request);
      const callId = `callback-${ticketsBackend.nextCallId++}`;
      ticketsBackend.callbacks[callId] = { exists: true, state: "active" };
      return json({ call_id: callId });
    }),
  ],
};
