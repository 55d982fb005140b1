import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { voiceApi } from "../voiceApi";
import type { TeamsSyncResult } from "./agentTypes";
import { failureMessage } from "../shared/formats";

type Shown = { result: TeamsSyncResult } | { failure: string } | null;

export function TeamsSyncDialog({ open, onClose, onSynced }: { open: boolean; onClose: () => void; onSynced: () => void }) {
  const [syncing, setSyncing] = useState(false);
  const [shown, setShown] = useState<Shown>(null);
  const sync = async () => {
    setSyncing(true);
    setShown(null);
    try {
      const result = await voiceApi.syncAgentsFromTeamsConfig();
      setShown({ result });
      if (result.success) toast.success("Agents synced successfully");
      onSynced();
    } catch (error) {
      const message = failureMessage(error);
      toast.error(`Failed to sync agents: ${message}`);
      setShown({ failure: message });
    } finally {
      setSyncing(false);
    }
  };
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Sync Agents from Teams</DialogTitle>
          <DialogDescription>Fetch agent configuration from Microsoft Teams and synchronize with the phone system.</DialogDescription>
        </DialogHeader>
        <p className="text-sm">
          This will fetch user configurations from Microsoft Teams and create or update agent records. Only users with Enterprise Voice
          enabled will be processed.
        </p>
        {shown && (
          <div className="rounded-md border p-3 text-sm" data-testid="sync-results">
            <p className="font-medium">Sync Results:</p>
            <SyncResultLines shown={shown} />
          </div>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Close
          </Button>
          <Button onClick={() => void sync()} disabled={syncing}>
            {syncing ? "Syncing..." : "Sync Now"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

function SyncResultLines({ shown }: { shown: NonNullable<Shown> }) {
  if ("failure" in shown) return <p className="text-destructive">{shown.failure}</p>;
  const { result } = shown;
  if (!result.success) return <p className="text-destructive">{result.error || "Sync failed"}</p>;
  const figures = result.statistics ?? {};
  return (
    <ul>
      <li>Total Users: {figures.total_users_in_config ?? 0}</li>
      <li>Processed: {figures.processed ?? 0}</li>
      <li>Created: {figures.created ?? 0}</li>
      <li>Updated: {figures.updated ?? 0}</li>
      <li>Skipped: {figures.skipped ?? 0}</li>
      {(figures.errors ?? 0) > 0 && <li>Errors: {figures.errors}</li>}
    </ul>
  );
}
