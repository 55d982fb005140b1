import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { durationText, shortDateTime, syncTypeLabel } from "./runText";
import { SyncHistoryDialog } from "./SyncHistoryDialog";
import type { ConnectWiseData } from "./useConnectWiseData";

export function SyncHistoryCard({ data, narrow }: { data: ConnectWiseData; narrow: boolean }) {
  const { loading, latestRun } = data;
  const [open, setOpen] = useState(false);
  return (
    <section className="space-y-2 rounded-md border p-4" aria-label="Sync History">
      <div className="flex items-center justify-between gap-2">
        <h3 className="font-medium">Sync History</h3>
        <Button size="sm" variant="outline" onClick={() => setOpen(true)}>
          View History
        </Button>
      </div>
      {loading ? (
        <p className="text-sm text-muted-foreground">Loading...</p>
      ) : latestRun ? (
        <div className="flex flex-wrap items-center gap-2 text-sm">
          <span>{shortDateTime(latestRun.start_time)}</span>
          <Badge>{syncTypeLabel(latestRun.sync_type)}</Badge>
          <span>{durationText(latestRun.duration_seconds)}</span>
          <span>{latestRun.job_count} entities synced</span>
          {latestRun.failed_job_count > 0 && <span className="text-destructive">{latestRun.failed_job_count} failed</span>}
        </div>
      ) : (
        <p className="text-sm text-muted-foreground">No sync history available</p>
      )}
      {open && <SyncHistoryDialog narrow={narrow} onClose={() => setOpen(false)} />}
    </section>
  );
}
