import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Label } from "@/components/ui/label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { httpStatus } from "@/lib/api/conventions";
import type { Synchronizer, SyncType } from "./connectwiseTypes";
import { connectwiseApi } from "./connectwiseApi";
import { SynchronizerPicker } from "./SynchronizerPicker";

interface RunSyncDialogProps {
  synchronizers: Synchronizer[];
  isSyncing: boolean;
  onSyncStarted: () => void;
  onClose: () => void;
  /** The choice outlives the dialog: it is kept by the caller. */
  choice: { names: string[]; type: SyncType };
  onChoiceChange: (choice: { names: string[]; type: SyncType }) => void;
}

export function RunSyncDialog({ synchronizers, isSyncing, onSyncStarted, onClose, choice, onChoiceChange }: RunSyncDialogProps) {
  const [starting, setStarting] = useState(false);
  const run = async () => {
    if (choice.names.length === 0) {
      toast.error("Select at least one synchronizer");
      return;
    }
    onSyncStarted();
    setStarting(true);
    try {
      await connectwiseApi.runSync(choice.type, choice.names);
      toast.success("Sync started");
      onClose();
    } catch (error) {
      if (httpStatus(error) === 409) toast.error("A sync is already running");
      else {
        console.error("Failed to start sync:", error);
        toast.error("Failed to start sync");
      }
    } finally {
      setStarting(false);
    }
  };
  const busy = isSyncing || starting;
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Run a Sync</DialogTitle>
          <DialogDescription>Select synchronizers to run once now. This won't be saved or scheduled.</DialogDescription>
        </DialogHeader>
        <div className="space-y-1.5">
          <Label>Synchronizers</Label>
          <SynchronizerPicker
            synchronizers={synchronizers}
            chosen={choice.names}
            onChange={(names) => onChoiceChange({ ...choice, names })}
          />
          <p className="text-xs text-muted-foreground">{choice.names.length} selected</p>
        </div>
        <div className="space-y-1.5">
          <Label htmlFor="run-sync-type">Type</Label>
          <Select value={choice.type} onValueChange={(type) => onChoiceChange({ ...choice, type: type as SyncType })}>
            <SelectTrigger id="run-sync-type" aria-label="Type">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              <SelectItem value="partial">Partial (recent changes)</SelectItem>
              <SelectItem value="full">Full (all records)</SelectItem>
            </SelectContent>
          </Select>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={busy || choice.names.length === 0} onClick={() => void run()}>
            {busy ? "Running..." : "Run Now"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
