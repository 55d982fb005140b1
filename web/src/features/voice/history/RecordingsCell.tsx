import type { RecordingPlayer } from "../player/useRecordingPlayer";
import { RecordingButton } from "./RecordingButton";
import { callbackRecording, callRecording } from "./recordings";

interface Props {
  player: RecordingPlayer;
  canPlay: boolean;
  /** The key of the call recording, when there is one. */
  callKey?: string | null;
  /** The callback whose recording plays, when there is one. */
  callbackId?: string | null;
}

/** "Call" and "Callback" players of a list row; "—" without the permission or without recordings. */
export function RecordingsCell({ player, canPlay, callKey, callbackId }: Props) {
  if (!canPlay || (!callKey && !callbackId)) return <>—</>;
  return (
    <div className="flex gap-1">
      {callKey && <RecordingButton player={player} recording={callRecording(callKey)} label="Call" hint="Play call recording" />}
      {callbackId && (
        <RecordingButton player={player} recording={callbackRecording(callbackId)} label="Callback" hint="Play callback recording" />
      )}
    </div>
  );
}
