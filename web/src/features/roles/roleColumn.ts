import type { TableColumn } from "@/components/data/tableTypes";
import type { CustomRole } from "./types";

/** The "Role" column of a people table: built-in choices first, then one per custom role. */
export function roleColumn<T>(
  builtIn: { value: string; label: string }[],
  customRoles: CustomRole[],
  cell: (row: T) => string,
): TableColumn<T> {
  return {
    key: "role",
    header: "Role",
    sortable: true,
    width: "120px",
    filterable: true,
    filterType: "select",
    filterOptions: [...builtIn, ...customRoles.map((role) => ({ value: `CUSTOM_${role.name}`, label: role.name }))],
    render: (row) => cell(row),
  };
}
