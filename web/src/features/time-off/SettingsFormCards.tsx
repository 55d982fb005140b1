import { capitalised } from "./textFormats";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Switch } from "@/components/ui/switch";
import { hoursAsDays } from "./approvalsRules";
import type { PtoSettings, ReminderSchedule } from "./ptoServiceTypes";
import { wholeNumberOrOne } from "./settingsRules";

interface CardProps {
  settings: PtoSettings;
  onChange: (changes: Partial<PtoSettings>) => void;
}

function NumberField({
  id,
  label,
  min,
  max,
  value,
  onChange,
}: {
  id: string;
  label: string;
  min: number;
  max: number;
  value: number;
  onChange: (value: number) => void;
}) {
  return (
    <div className="flex items-center gap-2">
      <Label htmlFor={id}>{label}</Label>
      <Input
        id={id}
        type="number"
        min={min}
        max={max}
        className="w-24"
        value={value}
        onChange={(event) => onChange(wholeNumberOrOne(event.target.value))}
      />
    </div>
  );
}

export function ThresholdsCard({ settings, onChange }: CardProps) {
  return (
    <Card>
      <CardHeader>
        <CardTitle>Approval Thresholds</CardTitle>
      </CardHeader>
      <CardContent className="grid gap-4 text-sm">
        <p className="text-muted-foreground">
          PTO requests exceeding this number of business days (single request or consecutive with other requests) will require manager
          approval.
        </p>
        <NumberField
          id="pto-days-threshold"
          label="Days threshold:"
          min={1}
          max={30}
          value={settings.approval_threshold}
          onChange={(value) => onChange({ approval_threshold: value })}
        />
        <p className="text-muted-foreground">
          PTO requests that would cause total hours used for the calendar year to exceed this threshold will require manager approval.
        </p>
        <div className="flex items-center gap-2">
          <NumberField
            id="pto-annual-hours"
            label="Annual hours:"
            min={1}
            max={2000}
            value={settings.annual_hours_threshold}
            onChange={(value) => onChange({ annual_hours_threshold: value })}
          />
          <span className="text-muted-foreground">{hoursAsDays(settings.annual_hours_threshold)}</span>
        </div>
        <p className="text-muted-foreground">
          Maximum number of levels up the approver chain that can approve a PTO request. 1 = direct approver only. 2 = direct approver and
          their approver.
        </p>
        <NumberField
          id="pto-approval-depth"
          label="Approval depth:"
          min={1}
          max={10}
          value={settings.approval_max_depth}
          onChange={(value) => onChange({ approval_max_depth: value })}
        />
      </CardContent>
    </Card>
  );
}

const DAYS = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"];

export function RemindersCard({ settings, onChange }: CardProps) {
  const schedule = settings.reminder_schedule;
  const setSchedule = (changes: Partial<ReminderSchedule>) => onChange({ reminder_schedule: { ...schedule, ...changes } });
  return (
    <Card>
      <CardHeader>
        <CardTitle>Pending Request Reminders</CardTitle>
        <CardDescription>
          Send periodic reminder emails to approvers about pending PTO requests. {settings.timezone_display}
        </CardDescription>
      </CardHeader>
      <CardContent className="grid gap-4 text-sm">
        <div className="flex items-center gap-2">
          <Switch
            id="pto-reminders"
            checked={settings.reminder_enabled}
            onCheckedChange={(checked) => onChange({ reminder_enabled: checked })}
          />
          <Label htmlFor="pto-reminders">Enable reminders</Label>
        </div>
        {settings.reminder_enabled && (
          <div className="grid gap-3 sm:grid-cols-3">
            <div className="grid gap-1">
              <Label htmlFor="pto-reminder-frequency">Frequency</Label>
              <Select
                value={schedule.frequency}
                onValueChange={(value) => setSchedule({ frequency: value as ReminderSchedule["frequency"] })}
              >
                <SelectTrigger id="pto-reminder-frequency">
                  <SelectValue />
                </SelectTrigger>
                <SelectContent>
                  <SelectItem value="daily">Daily (Mon-Fri)</SelectItem>
                  <SelectItem value="weekly">Weekly</SelectItem>
                </SelectContent>
              </Select>
            </div>
            <div className="grid gap-1">
              <Label htmlFor="pto-reminder-time">
                Time {schedule.frequency === "daily" && <span className="text-muted-foreground">(Mon-Fri)</span>}
              </Label>
              <Input
                id="pto-reminder-time"
                type="time"
                value={schedule.time}
                onChange={(event) => setSchedule({ time: event.target.value })}
              />
            </div>
            {schedule.frequency === "weekly" && (
              <div className="grid gap-1">
                <Label htmlFor="pto-reminder-day">Day of Week</Label>
                <Select value={schedule.day_of_week ?? "monday"} onValueChange={(value) => setSchedule({ day_of_week: value })}>
                  <SelectTrigger id="pto-reminder-day">
                    <SelectValue />
                  </SelectTrigger>
                  <SelectContent>
                    {DAYS.map((day) => (
                      <SelectItem key={day} value={day}>
                        {capitalised(day)}
                      </SelectItem>
                    ))}
                  </SelectContent>
                </Select>
              </div>
            )}
          </div>
        )}
      </CardContent>
    </Card>
  );
}
