import { useState } from "react";
import { format, startOfDay } from "date-fns";
import { CalendarIcon } from "lucide-react";
import { DayPicker } from "react-day-picker";
import "react-day-picker/style.css";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { cn } from "@/lib/utils";

const SHOWN = "MM/dd/yyyy hh:mm aa";
const QUARTER_HOUR_SECONDS = 900;

/** A new day keeps the time of day already chosen. */
export function withDay(current: Date | null, day: Date): Date {
  const next = new Date(day);
  if (current) next.setHours(current.getHours(), current.getMinutes(), current.getSeconds(), current.getMilliseconds());
  return next;
}

/** "HH:mm" sets hours and minutes and zeroes the seconds. */
export function withTime(current: Date | null, time: string): Date | null {
  const [hours, minutes] = time.split(":").map(Number);
  if (hours === undefined || minutes === undefined || Number.isNaN(hours) || Number.isNaN(minutes)) return current;
  const next = new Date(current ?? new Date());
  next.setHours(hours, minutes, 0, 0);
  return next;
}

interface DateTimePickerProps {
  id: string;
  value: Date | null;
  onChange: (value: Date | null) => void;
  invalid?: boolean;
}

export function DateTimePicker({ id, value, onChange, invalid }: DateTimePickerProps) {
  const [open, setOpen] = useState(false);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button
          id={id}
          type="button"
          variant="outline"
          aria-invalid={invalid || undefined}
          className={cn("w-full justify-start font-normal", !value && "text-muted-foreground", invalid && "border-destructive")}
        >
          <CalendarIcon />
          {value ? format(value, SHOWN) : "MM/DD/YYYY hh:mm aa"}
        </Button>
      </PopoverTrigger>
      <PopoverContent className="w-auto" align="start">
        <DayPicker
          mode="single"
          selected={value ?? undefined}
          defaultMonth={value ?? undefined}
          onSelect={(day) => day && onChange(withDay(value, day))}
          disabled={{ before: startOfDay(new Date()) }}
        />
        <div className="flex items-center gap-2 border-t p-2">
          <Label htmlFor={`${id}-time`}>Time</Label>
          <Input
            id={`${id}-time`}
            type="time"
            step={QUARTER_HOUR_SECONDS}
            value={value ? format(value, "HH:mm") : ""}
            onChange={(event) => onChange(withTime(value, event.target.value))}
          />
        </div>
      </PopoverContent>
    </Popover>
  );
}
