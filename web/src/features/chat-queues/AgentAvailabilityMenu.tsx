import { useState } from "react";
import { ChevronDown, Phone, PhoneOff } from "lucide-react";
import { toast } from "sonner";
import { useAppDispatch } from "@/lib/store";
import { Button } from "@/components/ui/button";
import { PresenceMenu } from "@/components/PresenceMenu";
import { DropdownMenuItem, DropdownMenuLabel, DropdownMenuSeparator } from "@/components/ui/dropdown-menu";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { STAFF_ROLES, hasRole } from "@/lib/session/types";
import { cn } from "@/lib/utils";
import { setChatQueueSignIn, signInFailure, type QueueRef } from "./chatQueueSignIn";
import { presenceOf } from "./presence";
import { signOutEverywhere } from "./signOutEverywhere";
import { QueueToggleRow } from "./QueueToggleRow";
import { PRESENCE_DOT, TeamsPresenceLabel } from "./TeamsPresenceLabel";
import { useChatQueueMirror } from "./useChatQueueMirror";
import { usePhoneAvailability } from "./usePhoneAvailability";
import { useQueueToggles } from "./useQueueToggles";

interface Props {
  small: boolean;
}

const queueRef = (queue: { queue_id: number; queue_name?: unknown }): QueueRef => ({
  queue_id: queue.queue_id,
  queue_name: typeof queue.queue_name === "string" ? queue.queue_name : "",
});

export const countLabel = (count: number) => (count === 0 ? "No Queues" : `${count} ${count === 1 ? "Queue" : "Queues"}`);

/** The header's view of the agent's phone presence and queue sign-ins. */
export function AgentAvailabilityMenu({ small }: Props) {
  const dispatch = useAppDispatch();
  const role = useSessionSelector((auth) => auth.user?.role);
  const staff = hasRole(role, STAFF_ROLES);
  useChatQueueMirror(staff);
  const phone = usePhoneAvailability();
  const { queues, isLoading } = useSessionSelector((auth) => auth.chatQueue);
  const { busy, run } = useQueueToggles();
  const [open, setOpen] = useState(false);
  const [signingOut, setSigningOut] = useState(false);

  const phoneAgent = phone.isAgent;
  if (isLoading && phone.loading && staff) return <Spinner className="size-4" />;
  if (!phoneAgent && queues.length === 0) return null;

  const signedInChat = queues.filter((queue) => queue.is_signed_in);
  const count = (phoneAgent ? phone.activeCount : 0) + signedInChat.length;
  const presenceColour = presenceOf(phone.presence).colour;

  const toggle = (queue: QueueRef, signIn: boolean) =>
    run(queue.queue_id, async () => {
      try {
        await setChatQueueSignIn(queue, signIn, dispatch);
      } catch (error) {
        console.error("Error changing chat queue sign-in:", error);
        toast.error(signInFailure(queue.queue_name, signIn));
      }
    });

  const signOutAll = async () => {
    setSigningOut(true);
    const phoneSignOut = phoneAgent && phone.activeCount > 0 ? phone.signOutAll : null;
    const allWent = await signOutEverywhere(signedInChat.map(queueRef), dispatch, phoneSignOut);
    setSigningOut(false);
    if (allWent) setOpen(false);
  };

  return (
    <PresenceMenu
      open={open}
      onOpenChange={setOpen}
      align="end"
      className="w-72"
      trigger={
        <Button size="sm" variant="outline" className={cn(count > 0 && "border-green-700 bg-green-700 text-white hover:bg-green-800")}>
          <span className="sr-only">{small ? "Agent availability" : "Agent availability: "}</span>
          {phoneAgent && <span className={cn("size-2 rounded-full", PRESENCE_DOT[presenceColour])} aria-hidden />}
          {count > 0 ? <Phone aria-hidden /> : <PhoneOff aria-hidden />}
          {!small && (
            <>
              <span data-testid="queue-count">{countLabel(count)}</span>
              {phoneAgent && <span className="text-xs">{presenceOf(phone.presence).label}</span>}
              <ChevronDown aria-hidden />
            </>
          )}
        </Button>
      }
    >
      {phoneAgent && (
        <>
          <DropdownMenuLabel className="flex items-center justify-between gap-2">
            <span className="flex flex-col">
              <span>{phone.agentId}</span>
              <TeamsPresenceLabel presence={phone.presence} />
            </span>
            <Badge>{phone.activeCount > 0 ? `${phone.activeCount} Active` : "Inactive"}</Badge>
          </DropdownMenuLabel>
          <DropdownMenuSeparator />
        </>
      )}
      {count > 0 && (
        <DropdownMenuItem
          disabled={signingOut}
          onSelect={(event) => {
            event.preventDefault();
            void signOutAll();
          }}
        >
          {signingOut && <Spinner className="size-4" />}
          Sign Out from All Queues
        </DropdownMenuItem>
      )}
      <DropdownMenuLabel className="text-xs text-muted-foreground">Available Queues</DropdownMenuLabel>
      {phoneAgent && phone.queueRows}
      {queues.map((entry) => {
        const queue = queueRef(entry);
        return (
          <QueueToggleRow
            key={queue.queue_id}
            name={queue.queue_name}
            kind="chat queue"
            signedIn={entry.is_signed_in}
            working={busy.has(queue.queue_id)}
            onToggle={() => void toggle(queue, !entry.is_signed_in)}
          />
        );
      })}
    </PresenceMenu>
  );
}
