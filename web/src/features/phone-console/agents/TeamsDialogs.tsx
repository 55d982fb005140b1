import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { voiceApi } from "@/features/voice";

interface DialogProps {
  open: boolean;
  onClose: () => void;
  onDone: () => void;
}

const Points = ({ title, points }: { title: string; points: string[] }) => (
  <div className="text-sm">
    <p className="font-medium">{title}</p>
    <ul>
      {points.map((point) => (
        <li key={point}>{point}</li>
      ))}
    </ul>
  </div>
);

export function TeamsSyncDialog({ open, onClose, onDone }: DialogProps) {
  const [running, setRunning] = useState(false);
  const sync = async () => {
    setRunning(true);
    try {
      const answer = await voiceApi.syncAgentsFromTeamsConfig();
      if (answer.success) {
        const figures = answer.statistics ?? {};
        toast.success(
          `Teams sync completed! Created: ${figures.created}, Updated: ${figures.updated}, Presence updated: ${figures.presence_updated}, Skipped: ${figures.skipped}`,
        );
        if (answer.errors?.length) {
          toast.warning(`Sync completed with ${answer.errors.length} errors. Check console for details.`);
          console.error("Teams sync errors:", answer.errors);
        }
        onClose();
        onDone();
      } else toast.error(`Teams sync failed: ${answer.message}`);
    } catch {
      toast.error("Error syncing from Teams. Please try again.");
    } finally {
      setRunning(false);
    }
  };
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Sync Agents from Teams Configuration</DialogTitle>
          <DialogDescription>
            This will automatically fetch Teams user configurations from Microsoft Graph API and create or update agents based on member
            email matching and primary telephone numbers as URIs.
          </DialogDescription>
        </DialogHeader>
        <Points
          title="How it works:"
          points={[
            "• Fetches user configurations from Microsoft Graph API",
            "• Matches userPrincipalName (email) with existing members",
            "• Uses primary telephone number as the agent URI",
            "• Creates new agents or updates existing ones",
            "• Only processes users with Enterprise Voice enabled",
            "• Skips users without primary phone numbers or matching members",
          ]}
        />
        <Points
          title="ℹ️ Requirements:"
          points={[
            "• Microsoft Graph presence credentials must be configured",
            "• Your app must have admin consent for Teams user configurations",
            "• Members must exist in your system with matching email addresses",
          ]}
        />
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={running} onClick={() => void sync()}>
            {running ? "Syncing..." : "Sync Agents"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

export function RemoveTeamsDialog({ open, onClose, onDone }: DialogProps) {
  const [running, setRunning] = useState(false);
  const removeAll = async () => {
    setRunning(true);
    try {
      const answer = await voiceApi.removeTeamsAgents();
      if (answer.success) {
        toast.success(`Successfully removed ${answer.statistics?.removed ?? 0} Teams agents`);
        onClose();
        onDone();
      } else toast.error(`Failed to remove Teams agents: ${answer.message}`);
    } catch {
      toast.error("Error removing Teams agents. Please try again.");
    } finally {
      setRunning(false);
    }
  };
  return (
    <Dialog open={open} onOpenChange={(next) => !next && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Remove Teams Agents</DialogTitle>
          <DialogDescription>
            This will permanently remove all agents that were created from Teams sync. This action cannot be undone.
          </DialogDescription>
        </DialogHeader>
        <Points
          title="⚠️ Warning:"
          points={[
            "• This will remove ALL agents where is_teams=true",
            "• Agents will be removed from all queues",
            "• This action is permanent and cannot be undone",
            "• You can re-sync from Teams later if needed",
          ]}
        />
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button variant="destructive" disabled={running} onClick={() => void removeAll()}>
            {running ? "Removing..." : "Remove All Teams Agents"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
