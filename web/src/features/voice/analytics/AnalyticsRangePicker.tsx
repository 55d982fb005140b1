import { format } from "date-fns";
import { CalendarIcon } from "lucide-react";
import { DayPicker, type DateRange } from "react-day-picker";
import "react-day-picker/style.css";
import { Button } from "@/components/ui/button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";

const SHOWN = "LLL dd, y";

export function rangeText(range: DateRange | undefined): string {
  if (!range?.from) return "Pick a date range";
  return range.to ? `${format(range.from, SHOWN)} - ${format(range.to, SHOWN)}` : format(range.from, SHOWN);
}

export function AnalyticsRangePicker({
  range,
  onChange,
}: {
  range: DateRange | undefined;
  onChange: (range: DateRange | undefined) => void;
}) {
  return (
    <Popover>
      <PopoverTrigger asChild>
        <Button variant="outline" className="justify-start font-normal">
          <CalendarIcon aria-hidden /> {rangeText(range)}
        </Button>
      </PopoverTrigger>
      <PopoverContent align="start" className="w-auto">
        <DayPicker mode="range" numberOfMonths={2} selected={range} onSelect={onChange} defaultMonth={range?.from} />
      </PopoverContent>
    </Popover>
  );
}
