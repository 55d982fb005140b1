import type { TableColumn, Filters } from "./tableTypes";
import { DateFilter, DateRangeFilter } from "./DateRangeFilter";
import { TextFilter } from "./TextFilter";

interface ColumnFilterProps<T> {
  column: TableColumn<T>;
  filters: Filters;
  onChange: (changes: Filters) => void;
}

export function ColumnFilter<T>({ column, filters, onChange }: ColumnFilterProps<T>) {
  const { key } = column;
  switch (column.filterType ?? "text") {
    case "select":
      return (
        <select
          aria-label={`Filter ${column.header}`}
          className="h-8 w-full rounded-md border bg-transparent px-2 text-sm"
          value={filters[key] ?? ""}
          onChange={(event) => onChange({ [key]: event.target.value })}
        >
          <option value="">--</option>
          {column.filterOptions?.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      );
    case "date":
      return (
        <DateFilter
          value={filters[key] ?? ""}
          placeholder={column.filterPlaceholder ?? `Filter ${column.header}`}
          onChange={(value) => onChange({ [key]: value })}
        />
      );
    case "dateRange":
      return (
        <DateRangeFilter
          value={{ from: filters[`${key}_from`] ?? "", to: filters[`${key}_to`] ?? "" }}
          placeholder={column.filterPlaceholder}
          onChange={({ from, to }) => onChange({ [`${key}_from`]: from, [`${key}_to`]: to })}
        />
      );
    default:
      return (
        <TextFilter
          value={filters[key] ?? ""}
          placeholder={column.filterPlaceholder ?? `Search ${column.header}`}
          onChange={(value) => onChange({ [key]: value })}
        />
      );
  }
}
