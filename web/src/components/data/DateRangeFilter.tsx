import { format, parseISO, subMonths } from "date-fns";
import { CalendarIcon, X } from "lucide-react";
import { DayPicker, type DateRange } from "react-day-picker";
import "react-day-picker/style.css";
import { Button } from "@/components/ui/button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";

const WIRE = "yyyy-MM-dd";
const SHOWN = "MMM d, yyyy";
const toDate = (text: string) => (text ? parseISO(text) : undefined);

export interface DateRangeValue {
  from: string;
  to: string;
}

/** Two-month range picker; a range with only a start uses it for both ends. Travels as yyyy-MM-dd. */
export function DateRangeFilter({
  value,
  onChange,
  placeholder = "Select date range",
}: {
  value: DateRangeValue;
  onChange: (value: DateRangeValue) => void;
  placeholder?: string;
}) {
  const selected: DateRange | undefined = value.from ? { from: toDate(value.from), to: toDate(value.to) } : undefined;
  const label = !value.from
    ? placeholder
    : value.to && value.to !== value.from
      ? `${format(parseISO(value.from), SHOWN)} - ${format(parseISO(value.to), SHOWN)}`
      : format(parseISO(value.from), SHOWN);
  const choose = (range: DateRange | undefined) => {
    if (!range?.from) return onChange({ from: "", to: "" });
    const from = format(range.from, WIRE);
    onChange({ from, to: range.to ? format(range.to, WIRE) : from });
  };
  return (
    <div className="flex items-center gap-1">
      <Popover>
        <PopoverTrigger asChild>
          <Button variant="outline" size="sm" className="justify-start font-normal">
            <CalendarIcon aria-hidden /> {label}
          </Button>
        </PopoverTrigger>
        <PopoverContent align="start" className="w-auto">
          <DayPicker
            mode="range"
            numberOfMonths={2}
            selected={selected}
            onSelect={choose}
            defaultMonth={selected?.from ?? subMonths(new Date(), 1)}
          />
        </PopoverContent>
      </Popover>
      {value.from && (
        <Button variant="ghost" size="icon" aria-label="Clear date range" onClick={() => onChange({ from: "", to: "" })}>
          <X aria-hidden />
        </Button>
      )}
    </div>
  );
}

/** A single-date picker in the same style. */
export function DateFilter({ value, onChange, placeholder }: { value: string; onChange: (value: string) => void; placeholder: string }) {
  return (
    <div className="flex items-center gap-1">
      <Popover>
        <PopoverTrigger asChild>
          <Button variant="outline" size="sm" className="justify-start font-normal">
            <CalendarIcon aria-hidden /> {value ? format(parseISO(value), "PPP") : placeholder}
          </Button>
        </PopoverTrigger>
        <PopoverContent align="start" className="w-auto">
          <DayPicker
            mode="single"
            selected={toDate(value)}
            onSelect={(day) => onChange(day ? format(day, WIRE) : "")}
            defaultMonth={toDate(value) ?? subMonths(new Date(), 1)}
          />
        </PopoverContent>
      </Popover>
      {value && (
        <Button variant="ghost" size="icon" aria-label="Clear date" onClick={() => onChange("")}>
          <X aria-hidden />
        </Button>
      )}
    </div>
  );
}
