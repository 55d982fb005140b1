import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { Trash2 } from "lucide-react";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
} from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { voiceApi } from "../voiceApi";
import type { QueueMembership, VoiceQueueRecord } from "./queueTypes";
import type { VoiceAgentRecord } from "../agents/agentTypes";
import { failureMessage, localDateTime } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";

export function ManageQueueAgentsDialog({ queue, onClose }: { queue: VoiceQueueRecord | null; onClose: () => void }) {
  const queueName = queue?.name;
  const [memberships, setMemberships] = useState<QueueMembership[]>([]);
  const [agents, setAgents] = useState<VoiceAgentRecord[]>([]);
  const [loading, setLoading] = useState(false);
  const [chosen, setChosen] = useState("");
  const [priority, setPriority] = useState("1");
  const [removing, setRemoving] = useState<QueueMembership | null>(null);

  const load = useCallback(async (name: string) => {
    setLoading(true);
    try {
      const [members, page] = await Promise.all([
        voiceApi.getAgentQueueMemberships(`?queue_name=${encodeURIComponent(name)}`),
        voiceApi.getAgentsV2("?page=1&page_size=1000"),
      ]);
      setMemberships(members.items ?? []);
      setAgents(page.items ?? []);
    } catch (error) {
      toast.error(`Failed to load agents: ${failureMessage(error)}`);
    } finally {
      setLoading(false);
    }
  }, []);

  useEffect(() => {
    if (queueName) void load(queueName);
  }, [queueName, load]);

  const assigned = new Set(memberships.map((membership) => membership.agentLid));
  const choices = agents.filter((agent) => !assigned.has(agent.agent_id));

  const assign = async () => {
    if (!queueName) return;
    if (!chosen) {
      toast.error("Please select an agent");
      return;
    }
    try {
      await voiceApi.createAgentQueueMembership({ agent_id: chosen, queue_name: queueName, priority: Number.parseInt(priority, 10) });
      toast.success("Agent assigned to queue");
      setChosen("");
      setPriority("1");
      await load(queueName);
    } catch (error) {
      toast.error(`Failed to assign agent: ${failureMessage(error)}`);
    }
  };

  const toggle = async (membership: QueueMembership) => {
    if (!queueName) return;
    const signedIn = membership.signed_in === 1;
    const target = { agent_id: membership.agentLid, queue_name: membership.queue_name };
    try {
      await (signedIn ? voiceApi.signOutAgent(target) : voiceApi.signInAgent(target));
      toast.success(signedIn ? "Agent signed out" : "Agent signed in");
      await load(queueName);
    } catch (error) {
      toast.error(`Failed to toggle sign-in: ${failureMessage(error)}`);
    }
  };

  const remove = async () => {
    if (!removing || !queueName) return;
    try {
      await voiceApi.deleteAgentQueueMembership(removing.agentLid, removing.queue_name);
      toast.success("Agent removed from queue");
      await load(queueName);
    } catch (error) {
      toast.error(`Failed to remove agent: ${failureMessage(error)}`);
    } finally {
      setRemoving(null);
    }
  };

  return (
    <Dialog open={queue !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-3xl overflow-y-auto">
        <DialogHeader>
          <DialogTitle>Manage Agents - {queueName}</DialogTitle>
          <DialogDescription>Assign agents to this queue and manage their sign-in status</DialogDescription>
        </DialogHeader>
        {loading && <p className="text-sm text-muted-foreground">Loading agents...</p>}
        <section className="grid gap-2">
          <h3 className="font-medium">Assign New Agent</h3>
          <div className="grid items-end gap-2 sm:grid-cols-[1fr_8rem_auto]">
            <div className="grid gap-1">
              <Label htmlFor="assign-agent">Agent</Label>
              <select
                id="assign-agent"
                className="h-9 rounded-md border bg-transparent px-2 text-sm"
                value={chosen}
                onChange={(event) => setChosen(event.target.value)}
              >
                <option value="">Select an agent</option>
                {choices.map((agent) => (
                  <option key={agent.agent_id} value={agent.agent_id}>
                    {agent.username} ({agent.agent_id})
                  </option>
                ))}
              </select>
            </div>
            <div className="grid gap-1">
              <Label htmlFor="assign-agent-priority">Priority</Label>
              <Input
                id="assign-agent-priority"
                type="number"
                min={1}
                value={priority}
                onChange={(event) => setPriority(event.target.value)}
              />
            </div>
            <Button onClick={() => void assign()} disabled={!chosen}>
              Assign Agent
            </Button>
          </div>
        </section>
        <section className="grid gap-2">
          <h3 className="font-medium">Assigned Agents ({memberships.length})</h3>
          {memberships.length === 0 ? (
            <p className="text-sm text-muted-foreground">No agents assigned to this queue</p>
          ) : (
            <Table>
              <TableHeader>
                <TableRow>
                  <TableHead>Agent ID</TableHead>
                  <TableHead>Priority</TableHead>
                  <TableHead>Status</TableHead>
                  <TableHead>Signed In At</TableHead>
                  <TableHead>Actions</TableHead>
                </TableRow>
              </TableHeader>
              <TableBody>
                {memberships.map((membership) => {
                  const signedIn = membership.signed_in === 1;
                  return (
                    <TableRow key={membership.agentLid}>
                      <TableCell>{membership.agentLid}</TableCell>
                      <TableCell>{membership.priority}</TableCell>
                      <TableCell>
                        <ToneBadge variant={signedIn ? "primary" : "muted"}>{signedIn ? "Signed In" : "Signed Out"}</ToneBadge>
                      </TableCell>
                      <TableCell>{localDateTime(membership.signed_in_at)}</TableCell>
                      <TableCell className="flex gap-1">
                        <Button size="sm" variant="outline" onClick={() => void toggle(membership)}>
                          {signedIn ? "Sign Out" : "Sign In"}
                        </Button>
                        <Button
                          size="icon"
                          variant="ghost"
                          title={`Remove ${membership.agentLid} from ${membership.queue_name} queue`}
                          aria-label={`Remove ${membership.agentLid} from ${membership.queue_name} queue`}
                          onClick={() => setRemoving(membership)}
                        >
                          <Trash2 aria-hidden />
                        </Button>
                      </TableCell>
                    </TableRow>
                  );
                })}
              </TableBody>
            </Table>
          )}
        </section>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Close
          </Button>
        </DialogFooter>
        <AlertDialog open={removing !== null} onOpenChange={(open) => !open && setRemoving(null)}>
          <AlertDialogContent>
            <AlertDialogTitle>Remove Agent from Queue?</AlertDialogTitle>
            <AlertDialogDescription>
              Are you sure you want to remove agent "{removing?.agentLid}" from queue "{queueName}"? This action cannot be undone.
            </AlertDialogDescription>
            <div className="flex justify-end gap-2">
              <AlertDialogCancel>Cancel</AlertDialogCancel>
              <AlertDialogAction onClick={() => void remove()}>Remove Agent</AlertDialogAction>
            </div>
          </AlertDialogContent>
        </AlertDialog>
      </DialogContent>
    </Dialog>
  );
}
