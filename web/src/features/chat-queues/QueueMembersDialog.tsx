import { useState } from "react";
import { LogIn, LogOut, Trash2 } from "lucide-react";
import { toast } from "sonner";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Badge } from "@/components/ui/badge";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { chatQueueApi, type ChatQueue, type QueueMember } from "./chatQueueApi";
import { failureText } from "./failureText";
import { useQueueMembers } from "./useQueueMembers";

const fullName = (member: QueueMember) => `${member.first_name ?? ""} ${member.last_name ?? ""}`.trim();

interface MemberListProps {
  members: QueueMember[];
  /** The member being signed in or out; one at a time. */
  working: string | null;
  compact: boolean;
  onToggle: (member: QueueMember, signIn: boolean) => void;
  onRemove: (member: QueueMember) => void;
}

function signText(member: QueueMember, working: boolean) {
  if (working) return member.is_signed_in ? "Signing Out..." : "Signing In...";
  return member.is_signed_in ? "Sign Out" : "Sign In";
}

function MemberButtons({ member, working, compact, onToggle, onRemove }: Omit<MemberListProps, "members"> & { member: QueueMember }) {
  const text = signText(member, working === member.user_uuid);
  return (
    <span className="flex gap-1">
      <Button
        size={compact ? "icon" : "sm"}
        variant="outline"
        aria-label={text}
        disabled={working !== null}
        onClick={() => onToggle(member, !member.is_signed_in)}
      >
        {member.is_signed_in ? <LogOut aria-hidden /> : <LogIn aria-hidden />}
        {!compact && text}
      </Button>
      <Button
        size="icon"
        variant="ghost"
        title="Remove member from queue"
        aria-label="Remove member from queue"
        onClick={() => onRemove(member)}
      >
        <Trash2 aria-hidden />
      </Button>
    </span>
  );
}

function MemberList({ members, ...props }: MemberListProps) {
  if (props.compact) {
    return (
      <ul className="flex flex-col divide-y">
        {members.map((member) => (
          <li key={member.user_uuid} className="flex items-center gap-2 py-2">
            <span className="flex min-w-0 flex-1 flex-col">
              <span className="truncate text-sm font-medium">{fullName(member)}</span>
              <span className="truncate text-xs text-muted-foreground">{member.email}</span>
            </span>
            <Badge className={member.is_signed_in ? "text-green-700" : "text-muted-foreground"}>{member.is_signed_in ? "In" : "Out"}</Badge>
            <MemberButtons member={member} {...props} />
          </li>
        ))}
      </ul>
    );
  }
  return (
    <Table>
      <TableHeader>
        <TableRow>
          <TableHead>Name</TableHead>
          <TableHead>Email</TableHead>
          <TableHead>Status</TableHead>
          <TableHead>Actions</TableHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {members.map((member) => (
          <TableRow key={member.user_uuid}>
            <TableCell>{fullName(member)}</TableCell>
            <TableCell>{member.email}</TableCell>
            <TableCell>
              <Badge className={member.is_signed_in ? "text-green-700" : "text-muted-foreground"}>
                {member.is_signed_in ? "Signed In" : "Signed Out"}
              </Badge>
            </TableCell>
            <TableCell>
              <MemberButtons member={member} {...props} />
            </TableCell>
          </TableRow>
        ))}
      </TableBody>
    </Table>
  );
}

export function QueueMembersDialog({ queue, onClose }: { queue: ChatQueue | null; onClose: () => void }) {
  const { members, available, loading, reload } = useQueueMembers(queue?.id ?? null);
  const compact = useIsNarrow(768);
  const [choice, setChoice] = useState("");
  const [working, setWorking] = useState<string | null>(null);
  const [removing, setRemoving] = useState<QueueMember | null>(null);

  const add = async () => {
    if (!queue) return;
    if (!choice) {
      toast.error("Please select a user");
      return;
    }
    try {
      await chatQueueApi.addQueueMember(queue.id, choice);
      toast.success("Member added to queue");
      setChoice("");
      await reload();
    } catch (error) {
      console.error("Error adding member:", error);
      toast.error(failureText(error, "Failed to add member"));
    }
  };

  const setSignedIn = async (member: QueueMember, signIn: boolean) => {
    if (!queue || working) return;
    setWorking(member.user_uuid);
    try {
      if (signIn) await chatQueueApi.adminSignInMember(queue.id, member.user_uuid);
      else await chatQueueApi.adminSignOutMember(queue.id, member.user_uuid);
      toast.success(`${fullName(member)} ${signIn ? "signed in" : "signed out"}`);
      await reload();
    } catch (error) {
      console.error("Error changing member sign-in:", error);
      toast.error(failureText(error, signIn ? "Failed to sign in member" : "Failed to sign out member"));
    } finally {
      setWorking(null);
    }
  };

  const remove = async (member: QueueMember) => {
    if (!queue) return;
    try {
      await chatQueueApi.removeQueueMember(queue.id, member.user_uuid);
      toast.success("Member removed from queue");
      await reload();
    } catch (error) {
      console.error("Error removing member:", error);
      toast.error(failureText(error, "Failed to remove member"));
    }
  };

  return (
    <Dialog open={queue !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-2xl">
        <DialogHeader>
          <DialogTitle>Manage Members - {queue?.name}</DialogTitle>
          <DialogDescription>
            Add or remove agents from this queue. Agents must be members to receive chats from this queue.
          </DialogDescription>
        </DialogHeader>
        <div className="flex flex-col gap-2">
          <p className="text-sm font-medium">Add Member</p>
          <div className="flex gap-2">
            <select
              aria-label="Add Member"
              value={choice}
              onChange={(event) => setChoice(event.target.value)}
              className="h-9 flex-1 rounded-md border bg-background px-3 text-sm"
            >
              <option value="">Select a user</option>
              {available.map((candidate) => (
                <option key={candidate.uuid} value={candidate.uuid}>
                  {candidate.name} ({candidate.email})
                </option>
              ))}
            </select>
            <Button onClick={() => void add()}>Add</Button>
          </div>
        </div>
        <div className="flex flex-col gap-2">
          <p className="text-sm font-medium">Current Members ({members.length})</p>
          {loading ? (
            <p className="text-sm text-muted-foreground">Loading members...</p>
          ) : members.length === 0 ? (
            <p className="text-sm text-muted-foreground">No members in this queue</p>
          ) : (
            <MemberList
              members={members}
              working={working}
              compact={compact}
              onToggle={(member, signIn) => void setSignedIn(member, signIn)}
              onRemove={setRemoving}
            />
          )}
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Close
          </Button>
        </DialogFooter>
      </DialogContent>
      <ConfirmDialog
        open={removing !== null}
        onOpenChange={(open) => !open && setRemoving(null)}
        title="Remove Member?"
        description={`Are you sure you want to remove ${removing ? fullName(removing) : ""} from queue "${queue?.name ?? ""}"?`}
        confirmText="Remove"
        onConfirm={() => removing && void remove(removing)}
      />
    </Dialog>
  );
}
