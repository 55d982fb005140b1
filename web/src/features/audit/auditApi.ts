import apiClient from "@/lib/api/apiClient";
import type { TableQuery } from "@/components/data/tableTypes";

export interface AuditEvent {
  id: number;
  created: string;
  event: string;
  actor_email: string | null;
  company_identifier: string | null;
  correlation_id: string | null;
  target_type: string | null;
  target_id: string | number | null;
  metadata: unknown;
}

interface AuditPage {
  success?: boolean;
  items?: AuditEvent[];
  total?: number;
  page?: number;
  total_pages?: number;
}

export const auditApi = {
  events: async (query: TableQuery & { correlation_id?: string }) =>
    (await apiClient.get<AuditPage>("/audit/events", { params: query })).data,
  eventTypes: async () => (await apiClient.get<{ success?: boolean; event_types?: string[] }>("/audit/event-types")).data,
};
