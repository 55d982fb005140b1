import { memo, useState } from "react";
import {
  BellRingIcon,
  PauseIcon,
  PhoneCallIcon,
  PhoneIcon,
  PhoneIncomingIcon,
  PhoneOffIcon,
  PhoneOutgoingIcon,
  PlayIcon,
  SquareIcon,
  Volume2Icon,
} from "lucide-react";
import { toast } from "sonner";
import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { voiceApi } from "@/features/voice";
import { usePermissions } from "@/lib/session/usePermissions";
import { cn } from "@/lib/utils";
import type { PhoneActivity } from "../hudTypes";
import { CallInformationDialog } from "./CallInformationDialog";
import { callTicketBadge, formatPhone, recordingTime } from "./cardFormats";
import { QueueSign, TicketBadge, TONE_CARD, useWaitTone, WaitText } from "./QueueCardParts";
import { TRANSFER_DRAG_TYPE, type TransferCall } from "./TransferDrag";
import { useCallerNameAudio } from "./useCallerNameAudio";

function CallSign({ call }: { call: PhoneActivity }) {
  if (call.status === "ringing") return <BellRingIcon className="size-4 animate-bounce text-green-600" />;
  if (call.status === "talking") return <PhoneCallIcon className="size-4 animate-pulse text-blue-600" />;
  if (call.direction === "inbound") return <PhoneIncomingIcon className="size-4 text-green-600" />;
  if (call.direction === "outbound") return <PhoneOutgoingIcon className="size-4 text-blue-600" />;
  return <PhoneIcon className="size-4" />;
}

/** One queued call: wait, badges, end call, caller-name recording and call information. */
export const HudCallCard = memo(function HudCallCard({ call, changed }: { call: PhoneActivity; changed: boolean; firstInQueue: boolean }) {
  const { hasPermission } = usePermissions();
  const [confirming, setConfirming] = useState(false);
  const [ending, setEnding] = useState(false);
  const [infoOpen, setInfoOpen] = useState(false);
  const recording = useCallerNameAudio(call.caller_name_audio_id);
  const tone = useWaitTone(call.entry_time);
  const ticket = callTicketBadge(call);
  const name = call.caller_name || "Unknown Caller";

  const end = async () => {
    setEnding(true);
    try {
      await voiceApi.endCall(call.call_id);
      toast.success("Call ended successfully");
      setConfirming(false);
    } catch {
      toast.error("Failed to end call");
    } finally {
      setEnding(false);
    }
  };

  const dragged: TransferCall = { callId: call.call_id, callerName: call.caller_name, queueName: call.queue_name };
  return (
    <div
      data-testid="hud-call-card"
      draggable
      onDragStart={(event) => event.dataTransfer.setData(TRANSFER_DRAG_TYPE, JSON.stringify(dragged))}
      className={cn("rounded-md border bg-card p-2 text-sm", TONE_CARD[tone])}
    >
      <div className="flex items-start gap-2">
        <QueueSign changed={changed}>
          <CallSign call={call} />
        </QueueSign>
        <div className="min-w-0 flex-1">
          <p className="truncate font-medium">{name}</p>
          {call.caller_number && <p className="truncate text-xs text-muted-foreground">{formatPhone(call.caller_number)}</p>}
          {call.is_callback && call.ticket_summary && <p className="truncate text-xs text-muted-foreground">{call.ticket_summary}</p>}
          <WaitText since={call.entry_time} />
        </div>
        {call.caller_name_audio_id && (
          <Button size="icon" variant="ghost" title="Play caller name recording" disabled={recording.fetching} onClick={recording.play}>
            {recording.fetching ? <Spinner className="size-4" /> : <Volume2Icon className="size-4" />}
          </Button>
        )}
        {hasPermission("voice_end_call") && (
          <Button size="icon" variant="ghost" title="End Call" aria-label="End Call" onClick={() => setConfirming(true)}>
            <PhoneOffIcon className="size-4 text-red-600" />
          </Button>
        )}
      </div>
      <div className="mt-1 flex flex-wrap gap-1">
        {call.queue_name && <Badge>{call.queue_name}</Badge>}
        {call.status === "transferring" && <Badge className="animate-pulse">Transferring</Badge>}
        {(call.is_callback || call.save_spot_used) && (
          <button
            type="button"
            title={`Caller used Save Your Spot feature${call.metadata ? " - Click for details" : ""}`}
            onClick={() => call.metadata && setInfoOpen(true)}
          >
            <Badge>Save Spot</Badge>
          </button>
        )}
        {ticket && <TicketBadge ticket={ticket.ticket} summary={ticket.summary} />}
      </div>
      {recording.shown && (
        <div className="mt-2 grid gap-1 rounded border p-2 text-xs">
          <p className="font-medium">Caller Name Recording</p>
          <div className="flex items-center gap-2">
            <Button size="icon" variant="ghost" aria-label={recording.playing ? "Pause" : "Play"} onClick={recording.toggle}>
              {recording.playing ? <PauseIcon className="size-3" /> : <PlayIcon className="size-3" />}
            </Button>
            <span>{recordingTime(recording.position.current)}</span>
            <div
              className="h-1.5 flex-1 cursor-pointer rounded bg-muted"
              title="Click to seek"
              onClick={(event) => {
                const box = event.currentTarget.getBoundingClientRect();
                recording.seek((event.clientX - box.left) / box.width);
              }}
            >
              <div
                className="h-full rounded bg-primary"
                style={{ width: `${recording.position.duration ? (100 * recording.position.current) / recording.position.duration : 0}%` }}
              />
            </div>
            <span>{recordingTime(recording.position.duration)}</span>
            <Button size="icon" variant="ghost" aria-label="Stop" onClick={recording.stop}>
              <SquareIcon className="size-3" />
            </Button>
          </div>
        </div>
      )}
      <CallInformationDialog call={call} open={infoOpen} onOpenChange={setInfoOpen} />
      <AlertDialog open={confirming} onOpenChange={setConfirming}>
        <AlertDialogContent>
          <AlertDialogTitle>End Call Confirmation</AlertDialogTitle>
          <AlertDialogDescription>
            Are you sure you want to end the call with <b>{name}</b>?
          </AlertDialogDescription>
          <p className="text-xs text-muted-foreground">
            Call ID: {call.call_id} • Queue: {call.queue_name}
          </p>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <Button
              variant="destructive"
              disabled={ending}
              onClick={(event) => {
                event.preventDefault();
                void end();
              }}
            >
              {ending ? "Ending..." : "End Call"}
            </Button>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </div>
  );
});
