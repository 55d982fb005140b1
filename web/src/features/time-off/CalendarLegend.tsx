import { cn } from "@/lib/utils";
import { CALENDAR_COLOURS } from "./ptoBadges";
import { PTO_TYPES } from "./ptoTypes";

export function CalendarLegend() {
  return (
    <ul className="flex flex-wrap gap-3 text-xs" aria-label="Legend">
      {PTO_TYPES.map((type) => (
        <li key={type.value} className="flex items-center gap-1">
          <span className={cn("size-3 rounded-sm", CALENDAR_COLOURS[type.colour])} />
          {type.label}
        </li>
      ))}
      <li className="flex items-center gap-1">
        <span className="size-3 rounded-sm border-2 border-dashed border-gray-500 bg-gray-300 opacity-70" />
        Pending Approval
      </li>
    </ul>
  );
}
