import { useId } from "react";
import { Label } from "@/components/ui/label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import type { Frequency, SyncSchedule, Weekday } from "./connectwiseTypes";
import { FREQUENCIES, ordinal, QUARTER_HOURS, timeFieldLabel, WEEKDAYS, withFrequency } from "./scheduleRules";

interface ScheduleFieldsProps {
  schedule: SyncSchedule;
  frequencies: Frequency[];
  onChange: (schedule: SyncSchedule) => void;
  /** Monthly days as ordinals ("22nd") or plain numbers. */
  ordinalDays?: boolean;
}

const DAYS_OF_MONTH = Array.from({ length: 28 }, (_, index) => index + 1);

function Choice({
  label,
  value,
  options,
  onChange,
}: {
  label: string;
  value: string;
  options: { value: string; label: string }[];
  onChange: (value: string) => void;
}) {
  const id = useId();
  return (
    <div className="space-y-1.5">
      <Label htmlFor={id}>{label}</Label>
      <Select value={value} onValueChange={onChange}>
        <SelectTrigger id={id} aria-label={label}>
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          {options.map((option) => (
            <SelectItem key={option.value} value={option.value}>
              {option.label}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </div>
  );
}

export function ScheduleFields({ schedule, frequencies, onChange, ordinalDays = false }: ScheduleFieldsProps) {
  return (
    <div className="space-y-3">
      <div className="grid gap-3 sm:grid-cols-3">
        <Choice
          label="Frequency"
          value={schedule.frequency}
          options={FREQUENCIES.filter((entry) => frequencies.includes(entry.value))}
          onChange={(value) => onChange(withFrequency(schedule, value as Frequency))}
        />
        <Choice
          label={timeFieldLabel(schedule.frequency)}
          value={schedule.time}
          options={QUARTER_HOURS}
          onChange={(time) => onChange({ ...schedule, time })}
        />
        {schedule.frequency === "weekly" && (
          <Choice
            label="Day of Week"
            value={schedule.day_of_week ?? "sunday"}
            options={WEEKDAYS}
            onChange={(day) => onChange({ ...schedule, day_of_week: day as Weekday })}
          />
        )}
        {schedule.frequency === "monthly" && (
          <Choice
            label="Day of Month"
            value={String(schedule.day_of_month ?? 1)}
            options={DAYS_OF_MONTH.map((day) => ({ value: String(day), label: ordinalDays ? ordinal(day) : String(day) }))}
            onChange={(day) => onChange({ ...schedule, day_of_month: Number(day) })}
          />
        )}
      </div>
      <p className="text-xs text-muted-foreground">Times are in your local timezone ({schedule.timezone})</p>
    </div>
  );
}
