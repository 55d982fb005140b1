import { useState } from "react";
import { Pencil, Play, Plus, Trash2 } from "lucide-react";
import { toast } from "sonner";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
} from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Switch } from "@/components/ui/switch";
import { httpStatus } from "@/lib/api/conventions";
import type { CustomSyncJob } from "./connectwiseTypes";
import { connectwiseApi } from "./connectwiseApi";
import { CustomJobEditor, NEW_JOB } from "./CustomJobEditor";
import { shortDateTime } from "./runText";
import { describeSchedule } from "./scheduleRules";
import type { ConnectWiseData } from "./useConnectWiseData";

const bodyOf = (job: CustomSyncJob, enabled = job.enabled) => ({
  name: job.name,
  sync_type: job.sync_type,
  synchronizers: job.synchronizers,
  enabled,
  schedule: job.schedule,
});

export function CustomJobsCard({ data }: { data: ConnectWiseData }) {
  const { customJobs, synchronizers, isSyncing, setIsSyncing, reloadJobs, setCustomJobs } = data;
  const [editing, setEditing] = useState<CustomSyncJob | null>(null);
  const [deleting, setDeleting] = useState<CustomSyncJob | null>(null);
  const labelOf = (name: string) => synchronizers.find((entry) => entry.name === name)?.label ?? name;

  const toggle = async (job: CustomSyncJob, enabled: boolean) => {
    try {
      await connectwiseApi.updateCustomJob(job.id!, bodyOf(job, enabled));
      await reloadJobs();
      toast.success(`${job.name} ${enabled ? "enabled" : "disabled"}`);
    } catch (error) {
      console.error("Failed to update custom sync job:", error);
      toast.error("Failed to update custom sync job");
    }
  };

  const run = async (job: CustomSyncJob) => {
    setIsSyncing(true);
    try {
      await connectwiseApi.runCustomJob(job.id!);
      toast.success(`Running ${job.name}`);
    } catch (error) {
      if (httpStatus(error) === 409) toast.error("A sync is already running");
      else {
        console.error("Failed to run custom sync job:", error);
        toast.error("Failed to run custom sync job");
      }
    }
  };

  const remove = async (job: CustomSyncJob) => {
    try {
      await connectwiseApi.deleteCustomJob(job.id!);
      setCustomJobs((jobs) => jobs.filter((kept) => kept.id !== job.id));
      toast.success("Custom sync job deleted");
    } catch (error) {
      console.error("Failed to delete custom sync job:", error);
      toast.error("Failed to delete custom sync job");
    }
  };

  return (
    <section className="space-y-3 rounded-md border p-4" aria-label="Custom Sync Jobs">
      <div className="flex items-center justify-between gap-2">
        <div>
          <h3 className="font-medium">Custom Sync Jobs</h3>
          <p className="text-sm text-muted-foreground">Schedule or run specific synchronizers as full or partial jobs</p>
        </div>
        {!editing && (
          <Button size="sm" variant="outline" onClick={() => setEditing(NEW_JOB())}>
            <Plus className="size-4" /> Add Job
          </Button>
        )}
      </div>
      {editing && <CustomJobEditor job={editing} synchronizers={synchronizers} onClose={() => setEditing(null)} onSaved={reloadJobs} />}
      {customJobs.length === 0 && !editing && <p className="text-sm text-muted-foreground">No custom sync jobs configured</p>}
      <ul className="space-y-2">
        {customJobs.map((job) => (
          <li key={job.id} className="flex flex-wrap items-start justify-between gap-2 rounded-md border p-3" aria-label={job.name}>
            <div className="space-y-1">
              <div className="flex items-center gap-2">
                <span className="font-medium">{job.name}</span>
                <Badge>{job.sync_type === "full" ? "Full" : "Partial"}</Badge>
              </div>
              <div className="flex flex-wrap gap-1">
                {job.synchronizers.map((name) => (
                  <Badge key={name} className="bg-muted">
                    {labelOf(name)}
                  </Badge>
                ))}
              </div>
              <p className="text-sm text-muted-foreground">{job.schedule ? describeSchedule(job.schedule) : ""}</p>
              {job.enabled && job.next_run_time && (
                <p className="text-xs text-muted-foreground">Next run: {shortDateTime(job.next_run_time)}</p>
              )}
            </div>
            <div className="flex items-center gap-1">
              <Switch aria-label={`${job.name} enabled`} checked={job.enabled} onCheckedChange={(checked) => void toggle(job, checked)} />
              <Button size="icon" variant="ghost" aria-label="Run now" title="Run now" disabled={isSyncing} onClick={() => void run(job)}>
                <Play className="size-4" />
              </Button>
              <Button size="icon" variant="ghost" aria-label="Edit" title="Edit" onClick={() => setEditing({ ...job })}>
                <Pencil className="size-4" />
              </Button>
              <Button size="icon" variant="ghost" aria-label="Delete" title="Delete" onClick={() => setDeleting(job)}>
                <Trash2 className="size-4" />
              </Button>
            </div>
          </li>
        ))}
      </ul>
      <AlertDialog open={deleting !== null} onOpenChange={(open) => !open && setDeleting(null)}>
        <AlertDialogContent>
          <AlertDialogTitle className="text-lg font-semibold">Delete Custom Sync Job</AlertDialogTitle>
          <AlertDialogDescription className="text-sm text-muted-foreground">
            Are you sure you want to delete <strong>{deleting?.name}</strong>? This action cannot be undone.
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <AlertDialogAction onClick={() => deleting && void remove(deleting)}>Delete</AlertDialogAction>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </section>
  );
}
