import { Square } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Switch } from "@/components/ui/switch";
import type { Frequency, SyncSchedule, SyncType } from "./connectwiseTypes";
import { shortDateTime } from "./runText";
import { newSchedule } from "./scheduleRules";
import { ScheduleFields } from "./ScheduleFields";

interface SyncScheduleCardProps {
  type: SyncType;
  enabled: boolean;
  schedule: SyncSchedule | null;
  nextRunTime?: string | null;
  isSyncing: boolean;
  onChange: (enabled: boolean, schedule: SyncSchedule | null) => void;
  onSyncNow: () => void;
  onStop: () => void;
}

const LOOK: Record<SyncType, { title: string; blurb: string; frequencies: Frequency[]; fresh: Frequency }> = {
  full: { title: "Full Sync", blurb: "Every synchronizer, all records.", frequencies: ["daily", "weekly", "monthly"], fresh: "daily" },
  partial: {
    title: "Partial Sync",
    blurb: "Recent changes across every synchronizer.",
    frequencies: ["every_2_hours", "every_6_hours", "daily", "weekly"],
    fresh: "every_6_hours",
  },
};

export function SyncScheduleCard({ type, enabled, schedule, nextRunTime, isSyncing, onChange, onSyncNow, onStop }: SyncScheduleCardProps) {
  const look = LOOK[type];
  return (
    <section className="space-y-3 rounded-md border p-4" aria-label={look.title}>
      <div className="flex items-center justify-between gap-2">
        <div>
          <h3 className="font-medium">{look.title}</h3>
          <p className="text-sm text-muted-foreground">{look.blurb}</p>
        </div>
        <Switch
          aria-label={`${look.title} enabled`}
          checked={enabled}
          onCheckedChange={(checked) => onChange(checked, checked && !schedule ? newSchedule(look.fresh) : schedule)}
        />
      </div>
      {enabled && schedule && (
        <ScheduleFields schedule={schedule} frequencies={look.frequencies} ordinalDays onChange={(next) => onChange(enabled, next)} />
      )}
      {nextRunTime && (
        <p className="text-sm">
          Next scheduled {type} sync: {shortDateTime(nextRunTime)}
        </p>
      )}
      <div className="flex gap-2">
        <Button variant="outline" disabled={isSyncing} onClick={onSyncNow}>
          {isSyncing ? "Syncing..." : `${type === "full" ? "Full" : "Partial"} Sync Now`}
        </Button>
        {isSyncing && (
          <Button variant="destructive" onClick={onStop}>
            <Square className="size-4" /> Stop Sync
          </Button>
        )}
      </div>
    </section>
  );
}
