import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Spinner } from "@/components/ui/spinner";
import { cn } from "@/lib/utils";
import { recordingApi } from "../recordingApi";
import type { CallTranscript } from "./historyTypes";
import { capitalised } from "../shared/formats";
import { transcriptTime } from "./callFormats";

export function TranscriptDialog({ callUuid, onClose }: { callUuid: string | null; onClose: () => void }) {
  const [transcript, setTranscript] = useState<CallTranscript | null>(null);
  const [loading, setLoading] = useState(false);

  useEffect(() => {
    if (!callUuid) return;
    let current = true;
    setTranscript(null);
    setLoading(true);
    recordingApi
      .callTranscript(callUuid)
      .then((answer) => current && setTranscript(answer))
      .catch(() => {
        if (!current) return;
        toast.error("Failed to load transcript");
        onClose();
      })
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [callUuid, onClose]);

  const segments = transcript?.segments ?? [];
  return (
    <Dialog open={callUuid !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-2xl">
        <DialogHeader>
          <DialogTitle>Call Transcript</DialogTitle>
          <DialogDescription>
            {transcript ? `${transcript.segment_count} segments · ${transcriptTime(transcript.total_duration_ms)} total` : callUuid}
          </DialogDescription>
        </DialogHeader>
        {loading ? (
          <Spinner />
        ) : segments.length === 0 ? (
          <p className="text-sm text-muted-foreground">No transcript data available</p>
        ) : (
          <ol className="max-h-[60vh] space-y-2 overflow-y-auto">
            {segments.map((segment) => {
              const agent = segment.speaker === "agent";
              return (
                <li key={segment.sequence_number} className={cn("flex", agent ? "justify-end" : "justify-start")}>
                  <div
                    data-speaker={segment.speaker}
                    className={cn(
                      "max-w-[80%] rounded-lg px-3 py-2 text-sm",
                      agent ? "bg-green-100 dark:bg-green-900/40" : "bg-blue-100 dark:bg-blue-900/40",
                    )}
                  >
                    <p className="text-xs font-medium">
                      {capitalised(segment.speaker)} · {transcriptTime(segment.start_time_ms)}
                    </p>
                    <p>{segment.text}</p>
                  </div>
                </li>
              );
            })}
          </ol>
        )}
      </DialogContent>
    </Dialog>
  );
}
