import { useEffect, useState } from "react";
import { Link } from "@tanstack/react-router";
import { ArrowLeft } from "lucide-react";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Spinner } from "@/components/ui/spinner";
import { cn } from "@/lib/utils";
import { voiceApi } from "../voiceApi";
import type { CallEvent } from "../history/historyTypes";
import { capitalised, localDateTime } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";
import { callEventTone, callStatusTone, callSummary, elapsedText, spaced } from "./callSummary";

const BACK = { to: "/dashboard/admin/settings/phone", search: { tab: "calllogs" } } as const;

export function CallDetailsPage({ callId }: { callId: string }) {
  const [events, setEvents] = useState<CallEvent[] | null>(null);
  const [loading, setLoading] = useState(true);

  useEffect(() => {
    let current = true;
    setLoading(true);
    voiceApi
      .getCallEvents(callId)
      .then((answer) => current && setEvents(answer ?? []))
      .catch((error) => {
        console.error("Error loading call events:", error);
        if (current) setEvents([]);
      })
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [callId]);

  const back = (
    <Link {...BACK} aria-label="Back" className="inline-flex items-center gap-1 text-sm text-muted-foreground hover:text-foreground">
      <ArrowLeft className="size-4" aria-hidden />
    </Link>
  );
  if (loading) {
    return (
      <div className="flex h-full items-center justify-center">
        <Spinner />
      </div>
    );
  }
  if (!events || events.length === 0) {
    return (
      <div className="space-y-4 p-6">
        {back}
        <p className="text-lg font-medium">Call not found</p>
      </div>
    );
  }

  const summary = callSummary(events, callId);
  const dot = summary.direction === "inbound" ? "bg-green-500" : summary.direction === "outbound" ? "bg-blue-500" : "bg-gray-400";
  return (
    <div className="mx-auto max-w-5xl space-y-6 overflow-y-auto p-6">
      <div className="flex items-center gap-3">
        {back}
        <h2 className="text-2xl font-bold">Call Details</h2>
      </div>
      <Card>
        <CardHeader>
          <div className="flex flex-wrap items-center gap-2">
            <CardTitle>Call {summary.call_id}</CardTitle>
            <ToneBadge variant={callStatusTone(summary.status)}>{capitalised(summary.status)}</ToneBadge>
          </div>
          <CardDescription className="flex items-center gap-2">
            <span className={cn("size-2 rounded-full", dot)} aria-hidden />
            {summary.direction === "inbound" ? "Incoming" : "Outgoing"} call
          </CardDescription>
        </CardHeader>
        <CardContent className="grid gap-4 sm:grid-cols-2">
          <div className="space-y-1 text-sm">
            <h4 className="font-medium">Phone Numbers</h4>
            <p>
              From: {summary.caller_number || "Unknown"}
              {summary.caller_name && ` (${summary.caller_name})`}
            </p>
            <p>To: {summary.called_number || "Unknown"}</p>
          </div>
          <div className="space-y-1 text-sm">
            <h4 className="font-medium">Timing</h4>
            <p>Started: {localDateTime(summary.start_time)}</p>
            {summary.end_time && <p>Ended: {localDateTime(summary.end_time)}</p>}
            <p>Duration: {elapsedText(summary.start_time, summary.end_time)}</p>
          </div>
          {summary.recording_file && (
            <div className="space-y-1 text-sm">
              <h4 className="font-medium">Recording</h4>
              <ToneBadge>{summary.recording_file}</ToneBadge>
            </div>
          )}
          {summary.current_node && <p className="text-sm">Current Node: {summary.current_node}</p>}
        </CardContent>
      </Card>
      <Card>
        <CardHeader>
          <CardTitle>Call Events</CardTitle>
          <CardDescription>Chronological log of events during this call</CardDescription>
        </CardHeader>
        <CardContent>
          <ol>
            {events.map((event, index) => (
              <li key={event.id} className="relative flex gap-3 pb-6" data-testid="call-event">
                <div className="flex flex-col items-center">
                  <span className="mt-1 size-3 rounded-full bg-primary" aria-hidden />
                  {index < events.length - 1 && <span className="w-px flex-1 bg-border" aria-hidden />}
                </div>
                <div className="min-w-0 flex-1 space-y-1">
                  <div className="flex flex-wrap items-center gap-2">
                    <ToneBadge variant={callEventTone(event.event_type)}>{spaced(event.event_type)}</ToneBadge>
                    <span className="text-xs text-muted-foreground">{localDateTime(event.timestamp)}</span>
                  </div>
                  <pre className="overflow-x-auto rounded-md bg-muted p-2 text-xs">{JSON.stringify(event.event_data ?? {}, null, 2)}</pre>
                </div>
              </li>
            ))}
          </ol>
        </CardContent>
      </Card>
    </div>
  );
}
