import { toast } from "sonner";
import { AsyncConfirmDialog } from "@/components/ui/async-confirm-dialog";
import { voiceApi } from "@/features/voice";

interface DialogProps {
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

export function TeamsSyncDialog({ onClose, onDone }: DialogProps) {
  const sync = async () => {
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
    }
  };
  return (
    <AsyncConfirmDialog
      title="Sync Agents from Teams Configuration"
      description="This will automatically fetch Teams user configurations from Microsoft Graph API and create or update agents based on member email matching and primary telephone numbers as URIs."
      confirmLabel="Sync Agents"
      runningLabel="Syncing..."
      destructive={false}
      onConfirm={sync}
      onClose={onClose}
    >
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
    </AsyncConfirmDialog>
  );
}

export function RemoveTeamsDialog({ onClose, onDone }: DialogProps) {
  const removeAll = async () => {
    try {
      const answer = await voiceApi.removeTeamsAgents();
      if (answer.success) {
        toast.success(`Successfully removed ${answer.statistics?.removed ?? 0} Teams agents`);
        onClose();
        onDone();
      } else toast.error(`Failed to remove Teams agents: ${answer.message}`);
    } catch {
      toast.error("Error removing Teams agents. Please try again.");
    }
  };
  return (
    <AsyncConfirmDialog
      title="Remove Teams Agents"
      description="This will permanently remove all agents that were created from Teams sync. This action cannot be undone."
      confirmLabel="Remove All Teams Agents"
      runningLabel="Removing..."
      onConfirm={removeAll}
      onClose={onClose}
    >
      <Points
        title="⚠️ Warning:"
        points={[
          "• This will remove ALL agents where is_teams=true",
          "• Agents will be removed from all queues",
          "• This action is permanent and cannot be undone",
          "• You can re-sync from Teams later if needed",
        ]}
      />
    </AsyncConfirmDialog>
  );
}
