import { useState } from "react";
import { Button } from "@/components/ui/button";
import type { CallDetailRecord } from "./historyTypes";
import { DetailSheet, Field, SheetSection } from "../shared/DetailSheet";
import { localDateTime } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";
import { dispositionTone, isWebAddress, recordDuration } from "./callFormats";
import { RawCdrDialog, type RawCdr } from "./RawCdrDialog";

/** The sheet of one first-generation call detail record. */
export function CallRecordSheet({ record, onClose }: { record: CallDetailRecord | null; onClose: () => void }) {
  const [raw, setRaw] = useState<RawCdr | null>(null);
  const orNA = (value: string | null | undefined) => value || "N/A";
  return (
    <DetailSheet open={record !== null} onClose={onClose} title="Call Details" description="Detailed information about this call">
      {record && (
        <>
          <div className="grid grid-cols-2 gap-2">
            <Field label="Call UUID">
              <code className="break-all text-xs">{record.call_uuid}</code>
            </Field>
            <Field label="Session ID">N/A</Field>
          </div>
          <SheetSection title="Caller Information">
            <div className="grid grid-cols-2 gap-2">
              <Field label="Name">{record.caller_display_name || "Unknown"}</Field>
              <Field label="Number">{orNA(record.caller_number)}</Field>
            </div>
          </SheetSection>
          <SheetSection title="Agent & Queue">
            <div className="grid grid-cols-2 gap-2">
              <Field label="Agent">{orNA(record.cc_agent)}</Field>
              <Field label="Queue">{orNA(record.queue_name)}</Field>
            </div>
          </SheetSection>
          <SheetSection title="Call Times">
            <div className="grid grid-cols-3 gap-2">
              <Field label="Start Time">{localDateTime(record.start_time)}</Field>
              <Field label="End Time">{localDateTime(record.end_time)}</Field>
              <Field label="Answer Time">{localDateTime(record.answer_time)}</Field>
            </div>
          </SheetSection>
          <SheetSection title="Durations">
            <div className="grid grid-cols-2 gap-2">
              <Field label="Total Duration">{recordDuration(record.duration_seconds)}</Field>
              <Field label="Wait Time">{recordDuration(record.wait_seconds)}</Field>
              <Field label="Hold Time">{recordDuration(record.hold_seconds)}</Field>
              <Field label="Progress Time">{recordDuration(record.progress_seconds)}</Field>
            </div>
          </SheetSection>
          <SheetSection title="Call Outcome">
            <div className="grid grid-cols-2 gap-2">
              <Field label="Disposition">
                <ToneBadge variant={dispositionTone(record.disposition)}>{record.disposition || "Unknown"}</ToneBadge>
              </Field>
              <Field label="Hangup Cause">{orNA(record.hangup_cause)}</Field>
              <Field label="Direction">{orNA(record.direction)}</Field>
              <Field label="Call Type">{orNA(record.call_type)}</Field>
            </div>
          </SheetSection>
          {isWebAddress(record.recording_url) && (
            <SheetSection title="Recording">
              <a href={record.recording_url} target="_blank" rel="noopener noreferrer" className="text-sm text-primary underline">
                Listen to Recording
              </a>
            </SheetSection>
          )}
          {record.raw_cdr && (
            <SheetSection title="Raw CDR Data">
              <p className="text-sm text-muted-foreground">Complete FreeSWITCH Call Detail Record in JSON format</p>
              <Button size="sm" variant="outline" onClick={() => setRaw({ callUuid: record.call_uuid, record: record.raw_cdr })}>
                View Raw CDR JSON
              </Button>
            </SheetSection>
          )}
        </>
      )}
      <RawCdrDialog raw={raw} onClose={() => setRaw(null)} />
    </DetailSheet>
  );
}
