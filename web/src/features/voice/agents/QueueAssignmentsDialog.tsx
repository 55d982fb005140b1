import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { Loader2, Trash2 } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import { voiceApi } from "../voiceApi";
import type { QueueMembership, VoiceQueueRecord } from "../queues/queueTypes";
import type { VoiceAgentRecord } from "./agentTypes";
import { failureMessage, localDateTime } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";
import { assignButtonText, assignmentOutcome, priorityOf } from "./assignmentOutcome";

const showOutcome = { success: toast.success, error: toast.error, warning: toast.warning };

export function QueueAssignmentsDialog({ agent, onClose }: { agent: VoiceAgentRecord | null; onClose: () => void }) {
  const agentId = agent?.agent_id;
  const [memberships, setMemberships] = useState<QueueMembership[]>([]);
  const [queues, setQueues] = useState<VoiceQueueRecord[]>([]);
  const [loading, setLoading] = useState(false);
  const [selected, setSelected] = useState<string[]>([]);
  const [priority, setPriority] = useState("1");
  const [assigning, setAssigning] = useState(false);
  // Marked by agentLid: every card of that agent waits while one of its actions runs.
  const [togglingLid, setTogglingLid] = useState<string | null>(null);
  const [removingLid, setRemovingLid] = useState<string | null>(null);

  const loadMemberships = useCallback(async (id: string) => {
    const answer = await voiceApi.getAgentQueueMemberships(`?agent_id=${encodeURIComponent(id)}`);
    setMemberships(answer.items ?? []);
  }, []);

  useEffect(() => {
    if (!agentId) return;
    let live = true;
    setLoading(true);
    setSelected([]);
    setPriority("1");
    (async () => {
      try {
        await loadMemberships(agentId);
        const page = await voiceApi.getQueuesV2("?page_size=100");
        if (live) setQueues(page.items ?? []);
      } catch (error) {
        toast.error(`Failed to load queue data: ${failureMessage(error)}`);
      } finally {
        if (live) setLoading(false);
      }
    })();
    return () => {
      live = false;
    };
  }, [agentId, loadMemberships]);

  const reload = () =>
    agentId ? loadMemberships(agentId).catch((error) => toast.error(`Failed to load queue data: ${failureMessage(error)}`)) : undefined;
  const assignedNames = new Set(memberships.map((membership) => membership.queue_name));
  const available = queues.filter((queue) => !assignedNames.has(queue.name));
  const displayName = (queueName: string) => {
    const queue = queues.find((entry) => entry.name === queueName);
    return queue?.display_name || queueName;
  };

  const assign = async () => {
    if (!agentId || selected.length === 0) return;
    setAssigning(true);
    const results = await Promise.allSettled(
      selected.map((queueName) =>
        voiceApi.createAgentQueueMembership({ agent_id: agentId, queue_name: queueName, priority: priorityOf(priority) }),
      ),
    );
    results.forEach((result, index) => {
      if (result.status === "rejected") console.error(`Failed to assign agent to queue ${selected[index]}:`, result.reason);
    });
    const outcome = assignmentOutcome(results);
    showOutcome[outcome.kind](outcome.text);
    await reload();
    setSelected([]);
    setPriority("1");
    setAssigning(false);
  };

  const toggleSignIn = async (membership: QueueMembership) => {
    if (!agentId) return;
    const signedIn = membership.signed_in === 1;
    setTogglingLid(membership.agentLid);
    try {
      const target = { agent_id: agentId, queue_name: membership.queue_name };
      await (signedIn ? voiceApi.signOutAgent(target) : voiceApi.signInAgent(target));
      toast.success(signedIn ? "Agent signed out successfully" : "Agent signed in successfully");
    } catch (error) {
      toast.error(`${signedIn ? "Failed to sign out" : "Failed to sign in"}: ${failureMessage(error)}`);
    }
    await reload();
    setTogglingLid(null);
  };

  const removeMembership = async (membership: QueueMembership) => {
    setRemovingLid(membership.agentLid);
    try {
      await voiceApi.deleteAgentQueueMembership(membership.agentLid, membership.queue_name);
      toast.success("Agent removed from queue");
    } catch (error) {
      toast.error(`Failed to remove agent: ${failureMessage(error)}`);
    }
    await reload();
    setRemovingLid(null);
  };

  const flip = (name: string, on: boolean) =>
    setSelected((current) => (on ? [...current, name] : current.filter((entry) => entry !== name)));

  return (
    <Dialog open={agent !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto">
        <DialogHeader>
          <DialogTitle>Manage Queue Assignments</DialogTitle>
          <DialogDescription>Assign {agent?.username} to queues and manage their sign-in status</DialogDescription>
        </DialogHeader>
        <section className="space-y-3">
          <h3 className="font-medium">Assign to New Queues</h3>
          <Label>Select Queues (select one or more)</Label>
          {available.length === 0 ? (
            <p className="text-sm text-muted-foreground">No available queues to assign</p>
          ) : (
            <div className="grid max-h-48 gap-2 overflow-y-auto rounded-md border p-2">
              {available.map((queue) => (
                <label key={queue.name} className="flex items-center gap-2 text-sm">
                  <input
                    type="checkbox"
                    checked={selected.includes(queue.name)}
                    onChange={(event) => flip(queue.name, event.target.checked)}
                  />
                  {queue.display_name || queue.name}
                </label>
              ))}
            </div>
          )}
          {selected.length > 0 && (
            <p className="text-sm text-muted-foreground">
              {selected.length} {selected.length === 1 ? "queue" : "queues"} selected
            </p>
          )}
          <div className="grid gap-1">
            <Label htmlFor="assign-priority">Priority (applies to all selected queues)</Label>
            <Input id="assign-priority" type="number" min={1} value={priority} onChange={(event) => setPriority(event.target.value)} />
          </div>
          <div className="flex gap-2">
            <Button onClick={() => void assign()} disabled={assigning || selected.length === 0}>
              {assigning ? "Assigning..." : assignButtonText(selected.length)}
            </Button>
            <Button variant="outline" onClick={() => setSelected([])}>
              Clear Selection
            </Button>
          </div>
        </section>
        <section className="space-y-2">
          <h3 className="font-medium">Current Queue Assignments</h3>
          {loading ? (
            <Spinner />
          ) : memberships.length === 0 ? (
            <p className="text-sm text-muted-foreground">No queue assignments yet</p>
          ) : (
            memberships.map((membership) => {
              const signedIn = membership.signed_in === 1;
              const toggling = togglingLid === membership.agentLid;
              const removing = removingLid === membership.agentLid;
              return (
                <div
                  key={membership.queue_name}
                  data-testid="assignment-card"
                  className="flex items-center justify-between gap-2 rounded-md border p-3"
                >
                  <div className="text-sm">
                    <p className="font-medium">{displayName(membership.queue_name)}</p>
                    <p className="text-muted-foreground">
                      Priority: {membership.priority} • Status:{" "}
                      <ToneBadge variant={signedIn ? "primary" : "muted"}>{signedIn ? "Signed In" : "Signed Out"}</ToneBadge>
                    </p>
                    {signedIn && membership.signed_in_at && (
                      <p className="text-muted-foreground">Since: {localDateTime(membership.signed_in_at)}</p>
                    )}
                  </div>
                  <div className="flex gap-2">
                    <Button size="sm" variant="outline" disabled={toggling} onClick={() => void toggleSignIn(membership)}>
                      {toggling && <Loader2 className="animate-spin" aria-hidden />}
                      {signedIn ? (toggling ? "Signing Out..." : "Sign Out") : toggling ? "Signing In..." : "Sign In"}
                    </Button>
                    <Button
                      size="icon"
                      variant="ghost"
                      aria-label={`Remove from ${membership.queue_name}`}
                      disabled={removing}
                      onClick={() => void removeMembership(membership)}
                    >
                      {removing ? <Loader2 className="animate-spin" aria-hidden /> : <Trash2 aria-hidden />}
                    </Button>
                  </div>
                </div>
              );
            })
          )}
        </section>
      </DialogContent>
    </Dialog>
  );
}
