import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { voiceApi } from "../voiceApi";
import type { VoiceAgentRecord } from "./agentTypes";
import { failureMessage } from "../shared/formats";

interface Props {
  agent: VoiceAgentRecord | null;
  onClose: () => void;
  onDeleted: () => void;
}

export function DeleteAgentDialog({ agent, onClose, onDeleted }: Props) {
  const [deleting, setDeleting] = useState(false);
  const remove = async () => {
    if (!agent) return;
    setDeleting(true);
    try {
      await voiceApi.deleteAgentV2(agent.agent_id);
      toast.success(`Agent ${agent.agent_id} deleted successfully`);
      onDeleted();
      onClose();
    } catch (error) {
      toast.error(`Failed to delete agent: ${failureMessage(error)}`);
    } finally {
      setDeleting(false);
    }
  };
  return (
    <Dialog open={agent !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Delete Agent</DialogTitle>
          <DialogDescription>Are you sure you want to delete this agent? This action cannot be undone.</DialogDescription>
        </DialogHeader>
        <div className="space-y-1 text-sm">
          <p>
            <span className="font-medium">Agent ID:</span> {agent?.agent_id}
          </p>
          <p>
            <span className="font-medium">Name:</span> {agent?.username}
          </p>
          <p className="text-destructive">
            <strong>Warning:</strong> This will also remove all queue memberships for this agent.
          </p>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose} disabled={deleting}>
            Cancel
          </Button>
          <Button variant="destructive" onClick={() => void remove()} disabled={deleting}>
            {deleting ? "Deleting..." : "Delete Agent"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
