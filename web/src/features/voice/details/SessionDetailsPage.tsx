import { useEffect, useState } from "react";
import { Link } from "@tanstack/react-router";
import { toast } from "sonner";
import {
  ArrowLeft,
  ArrowDownLeft,
  ArrowUpRight,
  Headphones,
  Phone,
  PhoneCall,
  PhoneForwarded,
  PhoneOff,
  Users,
  type LucideIcon,
} from "lucide-react";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { voiceApi } from "../voiceApi";
import type { CallSession, SessionCall, SessionTimelineEvent } from "../history/historyTypes";
import { capitalised } from "../shared/formats";
import { ToneBadge } from "../shared/ToneBadge";
import { eventDataLines, sessionDuration, sessionStatusTone, spaced, timelineTone } from "./callSummary";

const BACK = { to: "/dashboard/admin/settings/phone", search: { tab: "calllogs" } } as const;

type Loaded = { state: "loading" } | { state: "failed" } | { state: "missing" } | { state: "shown"; session: CallSession };

const SESSION_ICONS: Record<string, LucideIcon> = { virtual_call: Headphones, direct_call: Phone, callback: PhoneCall, conference: Users };

function timelineIcon(eventType: string): LucideIcon {
  if (eventType === "call_ended") return PhoneOff;
  if (eventType.startsWith("transfer_")) return PhoneForwarded;
  if (eventType.startsWith("queue_")) return Users;
  return Phone;
}

function callIcon(call: SessionCall): LucideIcon {
  if (call.call_type === "agent") return Headphones;
  if (call.direction === "inbound") return ArrowDownLeft;
  if (call.direction === "outbound") return ArrowUpRight;
  return Phone;
}

export function SessionDetailsPage({ sessionId }: { sessionId: string }) {
  const [loaded, setLoaded] = useState<Loaded>({ state: "loading" });

  useEffect(() => {
    let current = true;
    setLoaded({ state: "loading" });
    voiceApi
      .getSessionTimeline(sessionId)
      .then((session) => current && setLoaded(session ? { state: "shown", session } : { state: "missing" }))
      .catch((error) => {
        console.error("Error loading session timeline:", error);
        if (!current) return;
        toast.error("Failed to load session details");
        setLoaded({ state: "failed" });
      });
    return () => {
      current = false;
    };
  }, [sessionId]);

  if (loaded.state === "loading") return <p className="p-6 text-muted-foreground">Loading session details...</p>;
  if (loaded.state !== "shown") {
    return (
      <div className="space-y-4 p-6">
        <p className="text-lg font-medium">{loaded.state === "failed" ? "Failed to load session details" : "Session not found"}</p>
        <Button asChild variant="outline">
          <Link {...BACK}>Back to Sessions</Link>
        </Button>
      </div>
    );
  }

  const { session } = loaded;
  const SessionIcon = SESSION_ICONS[session.session_type ?? ""] ?? Phone;
  const created = session.created_at ? new Date(session.created_at) : null;
  const calls = session.calls ?? [];
  const timeline = session.timeline ?? [];
  return (
    <div className="mx-auto max-w-5xl space-y-6 overflow-y-auto p-6">
      <div className="flex items-center gap-3">
        <Button asChild variant="ghost" size="sm">
          <Link {...BACK}>
            <ArrowLeft aria-hidden /> Back
          </Link>
        </Button>
        <SessionIcon className="size-5" aria-hidden />
        <h2 className="text-2xl font-bold">Session Details</h2>
      </div>
      <Card>
        <CardHeader className="flex-row items-start justify-between">
          <div className="space-y-1">
            <div className="flex items-center gap-2">
              <CardTitle>Session {session.session_id}</CardTitle>
              <ToneBadge variant={sessionStatusTone(session.status)}>{capitalised(session.status ?? "")}</ToneBadge>
            </div>
            <p className="text-sm text-muted-foreground">{capitalised(spaced(session.session_type ?? ""))}</p>
          </div>
          {created && (
            <div className="text-right text-sm text-muted-foreground">
              <p>{created.toLocaleDateString()}</p>
              <p>{created.toLocaleTimeString()}</p>
            </div>
          )}
        </CardHeader>
        <CardContent className="grid gap-4 text-sm sm:grid-cols-4">
          <Figure label="Customer">
            <p>{session.customer_number || "Unknown"}</p>
            {session.customer_name && <p className="text-muted-foreground">{session.customer_name}</p>}
          </Figure>
          <Figure label="Queue">{session.queue || "None"}</Figure>
          <Figure label="Workflow">{session.workflow || "None"}</Figure>
          <Figure label="Duration">{sessionDuration(session.created_at, session.updated_at)}</Figure>
        </CardContent>
      </Card>
      {calls.length > 0 && (
        <Card>
          <CardHeader>
            <CardTitle>Calls in Session ({calls.length})</CardTitle>
          </CardHeader>
          <CardContent className="space-y-2">
            {calls.map((call) => (
              <SessionCallRow key={call.call_id} call={call} />
            ))}
          </CardContent>
        </Card>
      )}
      <Card>
        <CardHeader>
          <CardTitle>Session Timeline ({timeline.length} events)</CardTitle>
        </CardHeader>
        <CardContent>
          <ol>
            {timeline.map((event, index) => (
              <TimelineItem key={`${event.timestamp}-${index}`} event={event} last={index === timeline.length - 1} />
            ))}
          </ol>
        </CardContent>
      </Card>
    </div>
  );
}

function Figure({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div>
      <p className="text-muted-foreground">{label}</p>
      <div className="font-medium">{children}</div>
    </div>
  );
}

function SessionCallRow({ call }: { call: SessionCall }) {
  const Icon = callIcon(call);
  return (
    <div className="flex items-start justify-between gap-2 rounded-md border p-3 text-sm">
      <div className="flex gap-2">
        <Icon className="mt-0.5 size-4" aria-hidden />
        <div className="space-y-0.5">
          <div className="flex items-center gap-2">
            <span className="font-mono">{call.call_id}</span>
            {call.call_type && <ToneBadge>{call.call_type}</ToneBadge>}
          </div>
          {call.parent_call_id && <p className="text-muted-foreground">Child of {call.parent_call_id}</p>}
          {call.caller_number && <p>From: {call.caller_number}</p>}
          {call.called_number && <p>To: {call.called_number}</p>}
        </div>
      </div>
      <div className="text-right">
        <ToneBadge variant={sessionStatusTone(call.status)}>{call.status}</ToneBadge>
        <p className="text-muted-foreground">{sessionDuration(call.start_time, call.end_time)}</p>
      </div>
    </div>
  );
}

function TimelineItem({ event, last }: { event: SessionTimelineEvent; last: boolean }) {
  const Icon = timelineIcon(event.event_type);
  const lines = eventDataLines(event.data);
  return (
    <li className="flex gap-3 pb-6" data-testid="timeline-event">
      <div className="flex flex-col items-center">
        <Icon className="size-4" aria-hidden />
        {!last && <span className="w-px flex-1 bg-border" aria-hidden />}
      </div>
      <div className="min-w-0 flex-1 space-y-1 text-sm">
        <div className="flex flex-wrap items-center gap-2">
          <ToneBadge variant={timelineTone(event.event_type)}>{spaced(event.event_type)}</ToneBadge>
          <span className="text-muted-foreground">
            Call: {event.call_id} ({event.call_type})
          </span>
          <span className="text-xs text-muted-foreground">{event.timestamp ? new Date(event.timestamp).toLocaleString() : ""}</span>
        </div>
        {lines.length > 0 && (
          <div className="rounded-md bg-muted p-2 text-xs">
            <p className="font-medium">Event Data:</p>
            {lines.map(([label, value]) => (
              <p key={label} className="whitespace-pre-wrap">
                {label}: {value}
              </p>
            ))}
          </div>
        )}
      </div>
    </li>
  );
}
