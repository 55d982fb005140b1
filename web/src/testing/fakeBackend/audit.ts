import { http } from "msw";
import type { AuditEvent } from "@/features/audit/auditApi";
import { json, pageOf, type FakeArea } from "./area";

export function makeAuditEvent(id: number, fields: Partial<AuditEvent> = {}): AuditEvent {
  return {
    id,
    created: new Date(Date.UTC(2026, 11, 1, 9, id % 60)).toISOString(),
    event: id % 2 ? "user.login" : "role.updated",
    actor_email: "admin@helpdesk.test",
    company_identifier: "northwind",
    correlation_id: `corr${String(id).padStart(4, "0")}-aaaa-bbbb`,
    target_type: "user",
    target_id: id,
    metadata: { ip: "10.0.0.1" },
    ...fields,
  };
}

function initialState() {
  return { events: [] as AuditEvent[], eventTypes: ["user.login", "role.updated"], queries: [] as string[] };
}

/** Audit events; tests set the list. */
export const auditBackend = initialState();

export const auditArea: FakeArea = {
  reset() {
    Object.assign(auditBackend, initialState());
  },
  handlers(at) {
    return [
      http.get(at("/audit/event-types"), () => json({ success: true, event_types: auditBackend.eventTypes })),
      http.get(at("/audit/events"), ({ request }) => {
        const url = new URL(request.url);
        auditBackend.queries.push(url.searchParams.toString());
        const correlation = url.searchParams.get("correlation_id");
        const rows = auditBackend.events.filter((event) => !correlation || event.correlation_id === correlation);
        return json({ success: true, ...pageOf(rows, url) });
      }),
    ];
  },
};
