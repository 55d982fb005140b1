import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { Spinner } from "@/components/ui/spinner";
import type { RecordingPlayer } from "../player/useRecordingPlayer";
import { voiceApi } from "../voiceApi";
import type { CallDetailGroup, CallLeg } from "./historyTypes";
import { DetailSheet, Field, SheetSection } from "../shared/DetailSheet";
import { capitalised, localDateTime } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";
import { dispositionTone, groupedDuration } from "./callFormats";
import { CallLegItem } from "./CallLegItem";
import { RawCdrDialog, type RawCdr } from "./RawCdrDialog";
import { TranscriptDialog } from "./TranscriptDialog";

interface Props {
  group: CallDetailGroup | null;
  canPlay: boolean;
  player: RecordingPlayer;
  onClose: () => void;
}

export function CallGroupSheet({ group, canPlay, player, onClose }: Props) {
  const [legs, setLegs] = useState<CallLeg[] | null>(null);
  const [transcriptFor, setTranscriptFor] = useState<string | null>(null);
  const [raw, setRaw] = useState<RawCdr | null>(null);
  const cdrId = group?.primary_cdr_id;

  useEffect(() => {
    if (cdrId === undefined) return;
    let current = true;
    setLegs(null);
    voiceApi
      .getRelatedCallDetailRecords(cdrId)
      .then((answer) => current && setLegs(answer ?? []))
      .catch(() => {
        if (!current) return;
        toast.error("Failed to load related call records");
        setLegs([]);
      });
    return () => {
      current = false;
    };
  }, [cdrId]);

  const closeTranscript = useCallback(() => setTranscriptFor(null), []);

  return (
    <DetailSheet
      open={group !== null}
      onClose={onClose}
      title="Call Details"
      description="Detailed information about this call interaction"
    >
      {group && (
        <>
          <SheetSection title="Caller Information">
            <div className="grid grid-cols-2 gap-2">
              <Field label="Name">{group.caller_name || "Unknown"}</Field>
              <Field label="Number">{group.caller_number || "N/A"}</Field>
            </div>
          </SheetSection>
          <SheetSection title="Agent & Queue">
            <div className="grid grid-cols-2 gap-2">
              <Field label="Last Agent">{group.last_agent || "N/A"}</Field>
              <Field label="Last Queue">{group.last_queue_name || "N/A"}</Field>
            </div>
          </SheetSection>
          <SheetSection title="Timing">
            <div className="grid grid-cols-3 gap-2">
              <Field label="Start Time">{localDateTime(group.group_start_time)}</Field>
              <Field label="Total Duration">{groupedDuration(group.total_duration_seconds)}</Field>
              <Field label="Wait Time">{groupedDuration(group.wait_seconds)}</Field>
            </div>
          </SheetSection>
          <SheetSection title="Outcome">
            <div className="flex gap-2">
              <ToneBadge variant={dispositionTone(group.disposition)}>
                {group.disposition ? capitalised(group.disposition) : "Unknown"}
              </ToneBadge>
              {group.is_callback && <ToneBadge variant="purple">Callback</ToneBadge>}
            </div>
          </SheetSection>
          <SheetSection title={`Call Timeline${legs ? ` (${legs.length} ${legs.length === 1 ? "leg" : "legs"})` : ""}`}>
            {legs === null ? (
              <Spinner />
            ) : legs.length === 0 ? (
              <p className="text-sm text-muted-foreground">No call legs found.</p>
            ) : (
              <ol className="space-y-2">
                {legs.map((leg) => (
                  <CallLegItem
                    key={leg.call_uuid}
                    leg={leg}
                    canPlay={canPlay}
                    player={player}
                    onTranscript={setTranscriptFor}
                    onRawCdr={(chosen) => setRaw({ callUuid: chosen.call_uuid, record: chosen.raw_cdr })}
                  />
                ))}
              </ol>
            )}
          </SheetSection>
        </>
      )}
      <TranscriptDialog callUuid={transcriptFor} onClose={closeTranscript} />
      <RawCdrDialog raw={raw} onClose={() => setRaw(null)} />
    </DetailSheet>
  );
}
