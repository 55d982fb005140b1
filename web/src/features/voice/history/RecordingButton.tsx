import { Loader2, Pause, Play } from "lucide-react";
import { Button } from "@/components/ui/button";
import type { RecordingPlayer } from "../player/useRecordingPlayer";
import { playRecording, type Recording } from "./recordings";

/** A button that plays, pauses or resumes one recording in the page's player. */
export function RecordingButton({
  player,
  recording,
  label,
  hint,
}: {
  player: RecordingPlayer;
  recording: Recording;
  label: string;
  hint?: string;
}) {
  const current = player.state.key === recording.key;
  const Icon = current && player.state.loading ? Loader2 : current && player.state.playing ? Pause : Play;
  return (
    <Button
      size="sm"
      variant="outline"
      title={hint}
      onClick={(event) => {
        event.stopPropagation();
        playRecording(player, recording);
      }}
    >
      <Icon className={current && player.state.loading ? "animate-spin" : undefined} aria-hidden />
      {label}
    </Button>
  );
}
