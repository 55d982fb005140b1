import { format } from "date-fns";
import type { TableColumn } from "@/components/data/tableTypes";
import { Badge } from "@/components/ui/badge";
import { PtoStatusBadge, PtoTypeBadge } from "./ptoBadges";
import { PTO_TYPES, type PtoRequest } from "./ptoTypes";

const localDate = (date: Date) => format(date, "P");

/** The wide table's columns; only the all-requests page may sort and filter by employee. */
export function ptoRequestColumns(allRequests: boolean): TableColumn<PtoRequest>[] {
  return [
    { key: "userName", header: "Employee", width: "20%", sortable: allRequests, filterable: allRequests },
    {
      key: "type",
      header: "Type",
      width: "15%",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: PTO_TYPES.map((type) => ({ value: type.value, label: type.label })),
      render: (row) => <PtoTypeBadge type={row.type} />,
    },
    {
      key: "startDateTime",
      header: "Start Date",
      width: "15%",
      sortable: true,
      filterable: true,
      filterType: "dateRange",
      render: (row) => localDate(row.startDateTime),
    },
    { key: "endDateTime", header: "End Date", width: "15%", sortable: true, render: (row) => localDate(row.endDateTime) },
    {
      key: "isBonus",
      header: "Bonus",
      width: "10%",
      sortable: true,
      filterable: true,
      filterType: "select",
      align: "center",
      filterOptions: [
        { value: "true", label: "True" },
        { value: "false", label: "False" },
      ],
      render: (row) => (
        <Badge className={row.isBonus ? "border-amber-200 bg-amber-100 text-amber-800" : ""}>{row.isBonus ? "True" : "False"}</Badge>
      ),
    },
    {
      key: "status",
      header: "Status",
      width: "15%",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: [
        { value: "pending", label: "Pending" },
        { value: "approved", label: "Approved" },
        { value: "rejected", label: "Rejected" },
      ],
      render: (row) => <PtoStatusBadge status={row.status} />,
    },
  ];
}
