import type { ReactNode } from "react";
import type { TableColumn } from "@/components/data/tableTypes";
import { localDateTime } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";

// The columns both call tables show; each table reads them from its own record shape.

const DISPOSITION_OPTIONS = [
  { value: "answered", label: "Answered" },
  { value: "abandoned", label: "Abandoned" },
  { value: "timeout", label: "Timeout" },
  { value: "error", label: "Error" },
];

type Text = string | null | undefined;
type Read<Row> = (row: Row) => Text;

export function startTimeColumn<Row>(width: string, start: Read<Row>): TableColumn<Row> {
  return {
    key: "start_time",
    header: "Start Time",
    width,
    sortable: true,
    filterable: true,
    filterType: "dateRange",
    render: (row) => localDateTime(start(row)),
  };
}

export function callerColumn<Row>(key: string, width: string, caller: (row: Row) => readonly [name: Text, number: Text]): TableColumn<Row> {
  return {
    key,
    header: "Caller",
    width,
    sortable: true,
    filterable: true,
    render: (row) => {
      const [name, number] = caller(row);
      return (
        <div className="leading-tight">
          <div className="truncate font-medium">{name || "Unknown"}</div>
          <div className="truncate text-xs text-muted-foreground">{number}</div>
        </div>
      );
    },
  };
}

export function queueColumn<Row>(width: string, queue: Read<Row>): TableColumn<Row> {
  return {
    key: "queue_name",
    header: "Queue",
    width,
    sortable: true,
    filterable: true,
    filterType: "select",
    filterOptions: [],
    render: (row) => <ToneBadge>{queue(row) || "N/A"}</ToneBadge>,
  };
}

export function callbackColumn<Row>(width: string, isCallback: (row: Row) => boolean | null | undefined): TableColumn<Row> {
  return {
    key: "is_callback",
    header: "Type",
    width,
    render: (row) => (isCallback(row) ? <ToneBadge variant="purple">Callback</ToneBadge> : null),
  };
}

export function dispositionColumn<Row>(width: string, badge: (row: Row) => ReactNode): TableColumn<Row> {
  return {
    key: "disposition",
    header: "Disposition",
    width,
    sortable: true,
    filterable: true,
    filterType: "select",
    filterOptions: DISPOSITION_OPTIONS,
    render: badge,
  };
}
