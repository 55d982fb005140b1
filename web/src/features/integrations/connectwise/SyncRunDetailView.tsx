import { useState } from "react";
import { CheckCircle2, XCircle } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Badge } from "@/components/ui/badge";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import type { SyncRunDetail, SyncRunJob } from "./connectwiseTypes";
import { LinkifiedText } from "./LinkifiedText";
import { durationText } from "./runText";

export function SyncRunDetailView({ run, narrow }: { run: SyncRunDetail; narrow: boolean }) {
  const [errorOf, setErrorOf] = useState<SyncRunJob | null>(null);
  return (
    <div className="space-y-3 text-sm">
      <div className="flex flex-wrap items-center gap-2">
        <Badge>{run.sync_type === "full" ? "Full Sync" : "Partial Sync"}</Badge>
        {run.failed_job_count > 0 && <span className="text-destructive">{run.failed_job_count} failed</span>}
        <span>{new Date(run.start_time).toLocaleString()}</span>
        {run.duration_seconds !== null && <span>{durationText(run.duration_seconds)}</span>}
      </div>
      <p>
        {run.total_added} created · {run.total_updated} updated · {run.total_deleted} deleted · {run.total_skipped} skipped
      </p>
      <Table aria-label="Jobs">
        <TableHeader>
          <TableRow>
            <TableHead>Entity</TableHead>
            <TableHead>Status</TableHead>
            <TableHead>Created</TableHead>
            <TableHead>Updated</TableHead>
            <TableHead>Deleted</TableHead>
            <TableHead>Skipped</TableHead>
            <TableHead>Error</TableHead>
          </TableRow>
        </TableHeader>
        <TableBody>
          {run.jobs.map((job) => (
            <TableRow key={job.id}>
              <TableCell>{job.entity_name}</TableCell>
              <TableCell>
                <span className="inline-flex items-center gap-1">
                  {job.success ? <CheckCircle2 className="size-4 text-green-600" /> : <XCircle className="size-4 text-red-600" />}
                  {job.success ? "Success" : "Failed"}
                </span>
              </TableCell>
              <TableCell>{job.added}</TableCell>
              <TableCell>{job.updated}</TableCell>
              <TableCell>{job.deleted}</TableCell>
              <TableCell>{job.skipped}</TableCell>
              <TableCell>
                {job.message ? (
                  <Button size="sm" variant="outline" onClick={() => setErrorOf(job)}>
                    {narrow ? "View Error" : "View"}
                  </Button>
                ) : (
                  "-"
                )}
              </TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
      {errorOf && (
        <Dialog open onOpenChange={(open) => !open && setErrorOf(null)}>
          <DialogContent className="max-w-md">
            <DialogHeader>
              <DialogTitle>Error: {errorOf.entity_name}</DialogTitle>
            </DialogHeader>
            <LinkifiedText text={errorOf.message ?? ""} />
          </DialogContent>
        </Dialog>
      )}
    </div>
  );
}
