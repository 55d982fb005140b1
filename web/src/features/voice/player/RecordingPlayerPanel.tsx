import { createPortal } from "react-dom";
import { Loader2, Pause, Play, Square, Volume2 } from "lucide-react";
import { Button } from "@/components/ui/button";
import { clockText } from "../shared/formats";
import type { RecordingPlayer } from "./useRecordingPlayer";

/** The bottom panel of the page's one player, shown while a recording is current. */
export function RecordingPlayerPanel({ player }: { player: RecordingPlayer }) {
  const { state, seek, setVolume, stop, togglePlayback } = player;
  if (!state.key) return null;
  const progress = state.duration > 0 ? (state.elapsed / state.duration) * 100 : 0;
  // On the body, so it stays above the detail sheet.
  return createPortal(
    <div
      data-recording-player
      role="region"
      aria-label="Recording player"
      className="fixed inset-x-0 bottom-0 z-[60] flex items-center gap-3 border-t bg-background px-4 py-3 shadow-lg"
    >
      <span className="w-36 shrink-0 text-sm font-medium">{state.caption}</span>
      <Button
        size="icon"
        variant="outline"
        aria-label={state.playing ? "Pause" : "Play"}
        disabled={state.loading}
        onClick={() => void togglePlayback()}
      >
        {state.loading ? <Loader2 className="animate-spin" aria-hidden /> : state.playing ? <Pause aria-hidden /> : <Play aria-hidden />}
      </Button>
      <span className="w-12 text-right text-xs tabular-nums">{clockText(state.elapsed)}</span>
      <div
        title="Click to seek"
        className="relative h-2 flex-1 cursor-pointer rounded-full bg-muted"
        onClick={(event) => {
          const box = event.currentTarget.getBoundingClientRect();
          if (box.width > 0) seek((event.clientX - box.left) / box.width);
        }}
      >
        <div className="absolute inset-y-0 left-0 rounded-full bg-primary" style={{ width: `${progress}%` }} />
      </div>
      <span className="w-12 text-xs tabular-nums">{clockText(state.duration)}</span>
      <Volume2 className="size-4 shrink-0" aria-hidden />
      <input
        type="range"
        min={0}
        max={100}
        value={state.volume}
        title={`Volume: ${state.volume}%`}
        aria-label="Volume"
        className="w-24"
        onChange={(event) => setVolume(Number(event.target.value))}
      />
      <Button size="icon" variant="ghost" aria-label="Stop" onClick={stop}>
        <Square aria-hidden />
      </Button>
    </div>,
    document.body,
  );
}
