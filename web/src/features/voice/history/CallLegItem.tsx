import { Button } from "@/components/ui/button";
import type { RecordingPlayer } from "../player/useRecordingPlayer";
import type { CallLeg } from "./historyTypes";
import { capitalised, localTime } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";
import { dispositionTone, groupedDuration } from "./callFormats";
import { LEG_TYPE_TONES, legType, otherParty } from "./legRules";
import { RecordingButton } from "./RecordingButton";
import { callbackRecording, callRecording } from "./recordings";

interface Props {
  leg: CallLeg;
  canPlay: boolean;
  player: RecordingPlayer;
  onTranscript: (callUuid: string) => void;
  onRawCdr: (leg: CallLeg) => void;
}

export function CallLegItem({ leg, canPlay, player, onTranscript, onRawCdr }: Props) {
  const type = legType(leg);
  const party = otherParty(leg);
  const hasCall = Boolean(leg.call_recording_path || leg.recording_url);
  const hasCallback = Boolean(leg.callback_recording_path);
  return (
    <li data-testid="call-leg" className="space-y-1 rounded-md border p-3 text-sm">
      <div className="flex flex-wrap items-center gap-2">
        <ToneBadge variant={LEG_TYPE_TONES[type]}>{type}</ToneBadge>
        {party && <span className="font-medium">{party}</span>}
        <ToneBadge variant={dispositionTone(leg.disposition)}>{leg.disposition ? capitalised(leg.disposition) : "Unknown"}</ToneBadge>
      </div>
      <p className="text-muted-foreground">
        {localTime(leg.start_time)} · Duration: {groupedDuration(leg.duration_seconds)}
      </p>
      {leg.hangup_cause && leg.hangup_cause !== "NORMAL_CLEARING" && <p className="text-orange-600">{leg.hangup_cause}</p>}
      <div className="flex flex-wrap gap-2">
        {canPlay && hasCall && <RecordingButton player={player} recording={callRecording(leg.call_uuid)} label="Call Recording" />}
        {canPlay && hasCallback && leg.callback_id && (
          <RecordingButton player={player} recording={callbackRecording(leg.callback_id)} label="Callback Recording" />
        )}
        {canPlay && hasCall && (
          <Button size="sm" variant="outline" title="View transcript" onClick={() => onTranscript(leg.call_uuid)}>
            Transcript
          </Button>
        )}
        {leg.raw_cdr && (
          <Button size="sm" variant="outline" onClick={() => onRawCdr(leg)}>
            Raw CDR
          </Button>
        )}
      </div>
    </li>
  );
}
