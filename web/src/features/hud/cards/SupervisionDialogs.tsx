import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { voiceApi, type VoiceAgentRecord } from "@/features/voice";
import { cn } from "@/lib/utils";
import type { CurrentCall } from "../hudTypes";
import { formatPhone, supervisorEndpoint, type SupervisionDestination } from "./cardFormats";

export type SupervisionMode = "listen" | "whisper";
type Destination = "mine" | "agent" | "phone";

const TEXT = {
  listen: {
    title: "Listen to Call",
    where: "Select where you want to listen from",
    confirm: "Confirm Listen",
    start: "Start Listening",
    ok: "Listening to call",
    failed: "Failed to listen call",
  },
  whisper: {
    title: "Whisper to Agent",
    where: "Select where you want to whisper from",
    confirm: "Confirm Whisper",
    start: "Start Whispering",
    ok: "Whispering to agent",
    failed: "Failed to whisper call",
  },
};

interface SupervisionDialogsProps {
  mode: SupervisionMode;
  agentName: string;
  call: CurrentCall | null;
  onDone: () => void;
}

/** Where to listen or whisper from, then the confirmation that starts it. */
export function SupervisionDialogs({ mode, agentName, call, onDone }: SupervisionDialogsProps) {
  const text = TEXT[mode];
  const [step, setStep] = useState<"destination" | "confirm">("destination");
  const [destination, setDestination] = useState<Destination>("mine");
  const [agents, setAgents] = useState<VoiceAgentRecord[] | null>(null);
  const [agent, setAgent] = useState<VoiceAgentRecord | null>(null);
  const [search, setSearch] = useState("");
  const [number, setNumber] = useState("");
  const [busy, setBusy] = useState(false);
  const [callId] = useState(call?.call_id);

  useEffect(() => {
    voiceApi.getAgentsV2("?page_size=100").then(
      (page) => setAgents(page.items ?? []),
      () => {
        setAgents([]);
        toast.error("Failed to load agents");
      },
    );
  }, []);

  useEffect(() => {
    if (call?.call_id === callId) return;
    toast.info("Call has ended");
    onDone();
  }, [call?.call_id, callId, onDone]);

  const proceed = (chosen: VoiceAgentRecord | null = agent) => {
    if (destination === "phone" && !number.trim()) return toast.error("Please enter a phone number");
    if (destination === "agent" && !chosen) return toast.error("Please select an agent");
    setStep("confirm");
  };

  const start = async () => {
    if (!callId) return;
    setBusy(true);
    try {
      let target: SupervisionDestination;
      if (destination === "mine") {
        const status = await voiceApi.getMyAgentStatus();
        if (!status.is_agent || !status.agent?.uri) {
          toast.error("Could not find your agent information");
          return;
        }
        target = { kind: "mine", uri: status.agent.uri };
      } else if (destination === "agent" && agent) {
        target = { kind: "agent", sipUri: agent.sip_uri, agentId: agent.agent_id };
      } else if (destination === "phone") {
        target = { kind: "phone", number };
      } else {
        toast.error("Invalid supervision destination");
        return;
      }
      const endpoint = supervisorEndpoint(target);
      await (mode === "listen" ? voiceApi.listenToCall(callId, endpoint) : voiceApi.whisperToCall(callId, endpoint));
      toast.success(text.ok);
      onDone();
    } catch {
      toast.error(text.failed);
    } finally {
      setBusy(false);
    }
  };

  const shown = (agents ?? []).filter((item) =>
    [item.username ?? "", item.agent_id].some((field) => field.toLowerCase().includes(search.toLowerCase())),
  );
  const destinationText =
    destination === "mine" ? "Your phone" : destination === "agent" ? (agent?.username ?? "Unknown") : number || "Unknown";
  const tabs: [Destination, string][] = [
    ["mine", "My Phone"],
    ["agent", "Another Agent"],
    ["phone", "Phone Number"],
  ];

  return (
    <>
      <Dialog open={step === "destination"} onOpenChange={(open) => !open && onDone()}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>{text.title}</DialogTitle>
            <DialogDescription>{text.where}</DialogDescription>
          </DialogHeader>
          <div role="tablist" className="grid grid-cols-3 gap-1 rounded-md bg-muted p-1">
            {tabs.map(([value, label]) => (
              <button
                key={value}
                type="button"
                role="tab"
                aria-selected={destination === value}
                className={cn("rounded px-2 py-1 text-sm", destination === value && "bg-background shadow-sm")}
                onClick={() => setDestination(value)}
              >
                {label}
              </button>
            ))}
          </div>
          {destination === "mine" && (
            <div className="grid gap-3">
              <p className="text-sm text-muted-foreground">The call will be connected to your registered phone/SIP client</p>
              <Button onClick={() => proceed()}>Continue</Button>
            </div>
          )}
          {destination === "agent" && (
            <div className="grid gap-2">
              <Input placeholder="Search agents..." value={search} onChange={(event) => setSearch(event.target.value)} />
              <p className="text-xs font-medium text-muted-foreground">Agents</p>
              {agents === null ? (
                <p className="text-sm">Loading agents...</p>
              ) : shown.length === 0 ? (
                <p className="text-sm">No agents found.</p>
              ) : (
                <ul className="max-h-60 overflow-y-auto">
                  {shown.map((item) => (
                    <li key={item.agent_id}>
                      <button
                        type="button"
                        className="w-full rounded px-2 py-1 text-left hover:bg-accent"
                        onClick={() => {
                          setAgent(item);
                          proceed(item);
                        }}
                      >
                        <span className="block text-sm">{item.username}</span>
                        <span className="block text-xs text-muted-foreground">{item.agent_id}</span>
                      </button>
                    </li>
                  ))}
                </ul>
              )}
            </div>
          )}
          {destination === "phone" && (
            <div className="grid gap-2">
              <Label htmlFor="supervise-number">Phone Number</Label>
              <Input
                id="supervise-number"
                type="tel"
                placeholder="Enter phone number (e.g., 555-123-4567)"
                value={number}
                onChange={(event) => setNumber(event.target.value)}
                onKeyDown={(event) => {
                  if (event.key !== "Enter") return;
                  // Otherwise the same press goes on to the confirmation's focused "Cancel".
                  event.preventDefault();
                  proceed();
                }}
              />
              <Button disabled={!number.trim()} onClick={() => proceed()}>
                Continue
              </Button>
            </div>
          )}
        </DialogContent>
      </Dialog>
      <Dialog open={step === "confirm"} onOpenChange={(open) => !open && onDone()}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>{text.confirm}</DialogTitle>
            <DialogDescription>
              {mode === "listen" ? (
                <>
                  You will be able to <b>hear both parties</b> on the call with <b>{agentName}</b>.
                </>
              ) : (
                <>
                  You will be able to <b>speak privately</b> to <b>{agentName}</b> without the caller hearing you.
                </>
              )}
            </DialogDescription>
          </DialogHeader>
          <p className="text-sm">
            Destination: <span className="font-medium">{destinationText}</span>
          </p>
          <p className="text-sm">
            Call with: {call?.caller_name}
            {call?.caller_number ? ` (${formatPhone(call.caller_number)})` : ""}
          </p>
          <DialogFooter>
            <Button variant="outline" onClick={onDone}>
              Cancel
            </Button>
            <Button disabled={busy} onClick={start}>
              {busy ? "Connecting..." : text.start}
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
    </>
  );
}
