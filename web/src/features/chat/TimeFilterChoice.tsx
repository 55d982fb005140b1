import { TIME_FILTERS, timeFilterLabel, type TimeFilter } from "./timeFilter";

export function TimeFilterChoice({ value, onChange }: { value: TimeFilter; onChange: (value: TimeFilter) => void }) {
  return (
    <select
      aria-label="Time filter"
      value={value}
      onChange={(event) => onChange(event.target.value as TimeFilter)}
      className="h-8 rounded-md border bg-background px-2 text-xs"
    >
      {TIME_FILTERS.map((filter) => (
        <option key={filter} value={filter}>
          {timeFilterLabel(filter)}
        </option>
      ))}
    </select>
  );
}
