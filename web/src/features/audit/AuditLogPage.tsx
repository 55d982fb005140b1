import { useCallback, useEffect, useState } from "react";
import { Eye } from "lucide-react";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { PageAnswer, TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { auditApi, type AuditEvent } from "./auditApi";
import { AuditEventDialog } from "./AuditEventDialog";

const NO_ROWS: PageAnswer<AuditEvent> = { items: [], total: 0, total_pages: 0 };

export function AuditLogPage() {
  const [eventTypes, setEventTypes] = useState<string[]>([]);
  const [correlation, setCorrelation] = useState<string | null>(null);
  const [shown, setShown] = useState<AuditEvent | null>(null);

  useEffect(() => {
    auditApi
      .eventTypes()
      .then((answer) => setEventTypes(answer.success ? (answer.event_types ?? []) : []))
      .catch((error) => console.error("Error loading audit event types:", error));
  }, []);

  const fetchItems = useCallback(
    async (query: TableQuery) => {
      const answer = await auditApi.events(correlation ? { ...query, correlation_id: correlation } : query);
      if (!answer.success) return NO_ROWS;
      return { items: answer.items ?? [], total: answer.total ?? 0, total_pages: answer.total_pages ?? 0 };
    },
    [correlation],
  );

  const columns: TableColumn<AuditEvent>[] = [
    { key: "created", header: "Time", sortable: true, width: "180px", render: (row) => new Date(row.created).toLocaleString() },
    {
      key: "event",
      header: "Event",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: eventTypes.map((name) => ({ value: name, label: name })),
      render: (row) => <Badge>{row.event}</Badge>,
    },
    {
      key: "actor_email",
      header: "Actor",
      filterable: true,
      filterPlaceholder: "Filter by email",
      render: (row) => row.actor_email ?? "system",
    },
    {
      key: "company_identifier",
      header: "Company",
      filterable: true,
      filterPlaceholder: "Filter by identifier",
      hideOnMobile: true,
      render: (row) => row.company_identifier ?? "—",
    },
    {
      key: "correlation_id",
      header: "Correlation",
      hideOnMobile: true,
      render: (row) =>
        row.correlation_id ? (
          <button
            type="button"
            className="font-mono text-primary underline-offset-2 hover:underline"
            title="Show all events from this action"
            onClick={() => setCorrelation(row.correlation_id)}
          >
            {`${row.correlation_id.slice(0, 8)}…`}
          </button>
        ) : (
          "—"
        ),
    },
    {
      key: "details",
      header: "",
      width: "80px",
      align: "center",
      render: (row) => (
        <Button size="icon" variant="ghost" title="View event details" onClick={() => setShown(row)}>
          <Eye />
        </Button>
      ),
    },
  ];

  return (
    <div className="flex h-full flex-col gap-2 p-4">
      {correlation && (
        <div className="flex items-center gap-2">
          <Badge>{`correlation: ${correlation}`}</Badge>
          <Button size="sm" variant="ghost" onClick={() => setCorrelation(null)}>
            Clear
          </Button>
        </div>
      )}
      <GenericTableView
        key={correlation ?? ""}
        title="Audit Log"
        columns={columns}
        fetchItems={fetchItems}
        keyField="id"
        defaultSortKey="created"
        defaultSortOrder="desc"
        className="min-h-0 flex-1"
      />
      <AuditEventDialog event={shown} onClose={() => setShown(null)} />
    </div>
  );
}
