import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Avatar } from "@/components/ui/avatar";
import { voiceApi } from "@/features/voice";
import { apiUrl } from "@/lib/api/apiUrl";
import { initialsOf } from "@/lib/utils";
import { teamsIdQuery } from "../hudApi";
import type { PresenceEntry } from "../hudTypes";
import type { TransferCall } from "./TransferDrag";

export interface TransferRequest {
  presenceKey: string;
  agent: PresenceEntry;
  call: TransferCall;
}

/** "Confirm Transfer": looks the agent up by presence key and hands the call to its SIP address. */
export function TransferDialog({ request, onClose }: { request: TransferRequest; onClose: () => void }) {
  const [busy, setBusy] = useState(false);
  const { presenceKey, agent, call } = request;

  const transfer = async () => {
    setBusy(true);
    try {
      const page = await voiceApi.getAgentsV2(teamsIdQuery(presenceKey));
      const found = page.items?.[0];
      if (!found) {
        toast.error("Agent contact information not found");
        return;
      }
      if (typeof found.sip_uri !== "string") {
        toast.error("Invalid agent SIP URI");
        return;
      }
      await voiceApi.transferCall(call.callId, found.sip_uri);
      toast.success(`Call transferred to ${agent.display_name}`);
      onClose();
    } catch {
      toast.error("Failed to transfer call");
    } finally {
      setBusy(false);
    }
  };

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Confirm Transfer</DialogTitle>
          <DialogDescription>
            Transfer call from <b>{call.callerName || "Unknown Caller"}</b> to:
          </DialogDescription>
        </DialogHeader>
        <div className="flex items-center gap-3">
          <Avatar
            src={`${apiUrl}/api/profile-photo?user_id=${encodeURIComponent(presenceKey)}`}
            fallback={initialsOf(agent.display_name)}
          />
          <div>
            <p className="font-medium">{agent.display_name}</p>
            <p className="text-xs text-muted-foreground">{presenceKey}</p>
          </div>
        </div>
        <p className="text-sm">Call ID: {call.callId ? call.callId.slice(-8) : "N/A"}</p>
        <p className="text-sm">Queue: {call.queueName}</p>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={busy} onClick={transfer}>
            {busy ? "Transferring..." : "Transfer Call"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
