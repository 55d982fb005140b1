import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import type { CustomSyncJob, Synchronizer, SyncType } from "./connectwiseTypes";
import { connectwiseApi } from "./connectwiseApi";
import { newSchedule } from "./scheduleRules";
import { ScheduleFields } from "./ScheduleFields";
import { SynchronizerPicker } from "./SynchronizerPicker";

export const NEW_JOB = (): CustomSyncJob => ({
  name: "",
  sync_type: "partial",
  synchronizers: [],
  enabled: true,
  schedule: newSchedule("daily"),
});

interface CustomJobEditorProps {
  job: CustomSyncJob;
  synchronizers: Synchronizer[];
  onClose: () => void;
  onSaved: () => Promise<void>;
}

export function CustomJobEditor({ job, synchronizers, onClose, onSaved }: CustomJobEditorProps) {
  const [draft, setDraft] = useState<CustomSyncJob>(() => ({ ...job, schedule: job.schedule ?? newSchedule("daily") }));
  const [saving, setSaving] = useState(false);
  const edit = (change: Partial<CustomSyncJob>) => setDraft((current) => ({ ...current, ...change }));

  const save = async () => {
    const name = draft.name.trim();
    if (!name) return void toast.error("Enter a job name");
    if (draft.synchronizers.length === 0) return void toast.error("Select at least one synchronizer");
    const body = { name, sync_type: draft.sync_type, synchronizers: draft.synchronizers, enabled: draft.enabled, schedule: draft.schedule };
    setSaving(true);
    try {
      if (job.id === undefined) await connectwiseApi.createCustomJob(body);
      else await connectwiseApi.updateCustomJob(job.id, body);
      toast.success(job.id === undefined ? "Custom sync job created" : "Custom sync job updated");
      onClose();
      await onSaved();
    } catch (error) {
      console.error("Failed to save custom sync job:", error);
      toast.error("Failed to save custom sync job");
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="space-y-3 rounded-md border p-4" role="group" aria-label="Custom sync job">
      <div className="grid gap-3 sm:grid-cols-2">
        <div className="space-y-1.5">
          <Label htmlFor="job-name">Name</Label>
          <Input
            id="job-name"
            placeholder="e.g. Nightly Contacts"
            value={draft.name}
            onChange={(event) => edit({ name: event.target.value })}
          />
        </div>
        <div className="space-y-1.5">
          <Label htmlFor="job-type">Type</Label>
          <Select value={draft.sync_type} onValueChange={(value) => edit({ sync_type: value as SyncType })}>
            <SelectTrigger id="job-type" aria-label="Type">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              <SelectItem value="partial">Partial</SelectItem>
              <SelectItem value="full">Full</SelectItem>
            </SelectContent>
          </Select>
        </div>
      </div>
      <div className="space-y-1.5">
        <Label>Synchronizers</Label>
        <Popover>
          <PopoverTrigger asChild>
            <Button variant="outline" className="w-full justify-start">
              {draft.synchronizers.length > 0 ? `${draft.synchronizers.length} selected` : "Select synchronizers"}
            </Button>
          </PopoverTrigger>
          <PopoverContent className="w-80 p-0">
            <SynchronizerPicker
              synchronizers={synchronizers}
              chosen={draft.synchronizers}
              onChange={(names) => edit({ synchronizers: names })}
            />
          </PopoverContent>
        </Popover>
      </div>
      <ScheduleFields
        schedule={draft.schedule}
        frequencies={["every_2_hours", "every_6_hours", "daily", "weekly", "monthly"]}
        onChange={(schedule) => edit({ schedule })}
      />
      <div className="flex justify-end gap-2">
        <Button variant="outline" onClick={onClose}>
          Cancel
        </Button>
        <Button disabled={saving} onClick={() => void save()}>
          {saving ? "Saving..." : job.id === undefined ? "Create Job" : "Save Job"}
        </Button>
      </div>
    </div>
  );
}
