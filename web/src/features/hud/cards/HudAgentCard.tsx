import { memo, useEffect, useState, type DragEvent } from "react";
import { EarIcon, MessageSquareIcon, PhoneIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { usePermissions } from "@/lib/session/usePermissions";
import { cn } from "@/lib/utils";
import { ElapsedText } from "../components/ElapsedText";
import type { PresenceEntry } from "../hudTypes";
import { activityLabel, agentInitials, COLOUR_CLASS, formatPhone, presenceDot, presenceMark, timeInState } from "./cardFormats";
import type { SupervisionMode } from "./SupervisionDialogs";
import { TRANSFER_DRAG_TYPE, type TransferCall } from "./TransferDrag";
import { useProfilePhoto } from "./useProfilePhoto";

interface HudAgentCardProps {
  presenceKey: string;
  entry: PresenceEntry;
  changed: boolean;
  onTransferDrop: (presenceKey: string, call: TransferCall) => void;
  /** Opens the listen or whisper dialogs, which the page hosts so they outlive a card that moves to another widget. */
  onSupervise: (presenceKey: string, mode: SupervisionMode) => void;
}

function Avatar({ presenceKey, name, availability }: { presenceKey: string; name: string; availability: string }) {
  const photo = useProfilePhoto(presenceKey);
  const [faded, setFaded] = useState(photo.known);
  useEffect(() => {
    if (!photo.url) return;
    const timer = setTimeout(() => setFaded(true), 50);
    return () => clearTimeout(timer);
  }, [photo.url]);
  return (
    <div ref={photo.ref} className="relative size-8 shrink-0">
      <div
        className={cn(
          "flex size-8 items-center justify-center overflow-hidden rounded-full text-xs font-medium",
          photo.loading ? "bg-gray-300" : "bg-muted",
        )}
      >
        {!photo.loading && agentInitials(name)}
        {photo.url && (
          <img
            src={photo.url}
            alt=""
            className={cn(
              "absolute inset-0 size-8 rounded-full object-cover transition-opacity duration-1000",
              faded ? "opacity-100" : "opacity-0",
            )}
          />
        )}
      </div>
      <span
        className={cn(
          "absolute -bottom-0.5 -right-0.5 size-2.5 rounded-full border-2 border-background",
          COLOUR_CLASS[presenceDot(availability)].split(" ")[0],
        )}
      />
    </div>
  );
}

/**
 * One tracked user: photo, presence, time in state, the current call and the supervision buttons. It renders
 * again only when its own entry or marks change; the time in state follows the clock on its own.
 */
export const HudAgentCard = memo(function HudAgentCard({ presenceKey, entry, changed, onTransferDrop, onSupervise }: HudAgentCardProps) {
  const { hasPermission } = usePermissions();
  const [glow, setGlow] = useState(false);
  const call = entry.current_call ?? null;
  const mark = presenceMark(entry.availability);
  const since = <ElapsedText since={entry.last_updated} format={timeInState} />;

  useEffect(() => {
    if (!changed) return;
    setGlow(true);
    const timer = setTimeout(() => setGlow(false), 900);
    return () => clearTimeout(timer);
  }, [changed]);

  const onDrop = (event: DragEvent) => {
    const carried = event.dataTransfer.getData(TRANSFER_DRAG_TYPE);
    if (!carried) return;
    event.preventDefault();
    onTransferDrop(presenceKey, JSON.parse(carried) as TransferCall);
  };

  const caller = call
    ? [call.caller_name, call.caller_number ? formatPhone(call.caller_number) : ""].filter(Boolean).join(" ") || "Unknown"
    : "";
  return (
    <div
      data-testid="hud-agent-card"
      data-presence-key={presenceKey}
      onDragOver={(event) => event.dataTransfer.types.includes(TRANSFER_DRAG_TYPE) && event.preventDefault()}
      onDrop={onDrop}
      className={cn(
        "relative flex flex-wrap items-center gap-2 rounded-md border bg-card p-2 text-sm",
        call && "border-l-4 border-l-green-500 bg-green-50 dark:bg-green-950/30",
        glow && "shadow-[0_0_12px_rgba(59,130,246,0.7)]",
      )}
    >
      <Avatar presenceKey={presenceKey} name={entry.display_name} availability={entry.availability} />
      <span className={cn("absolute right-1.5 top-1 text-[10px] bg-transparent", COLOUR_CLASS[mark.colour].split(" ")[1])}>
        {mark.text}
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate font-medium">{entry.display_name}</p>
        {call ? (
          <p className="flex min-w-0 items-center gap-1 truncate text-xs text-muted-foreground">
            <PhoneIcon className="size-3 shrink-0" />
            <span className="text-green-600">{since}</span> • <span className="truncate">{caller}</span>
          </p>
        ) : (
          <p className="truncate text-xs text-muted-foreground">
            {activityLabel(entry.activity)} • {since}
          </p>
        )}
      </div>
      {call && (
        <div className="flex w-full justify-end gap-1">
          {hasPermission("voice_listen_call") && (
            <Button
              size="sm"
              variant="outline"
              title="Listen: You hear agent + caller, neither hears you"
              onClick={() => onSupervise(presenceKey, "listen")}
            >
              <EarIcon className="size-3" />
              Listen
            </Button>
          )}
          {(hasPermission("voice_whisper_call") || hasPermission("voice_barge_call")) && (
            <Button
              size="sm"
              variant="outline"
              title="Whisper: You speak to agent only, caller cannot hear you"
              onClick={() => onSupervise(presenceKey, "whisper")}
            >
              <MessageSquareIcon className="size-3" />
              Whisper
            </Button>
          )}
        </div>
      )}
    </div>
  );
});
