import type { ReactNode } from "react";
import { CalendarClock, MessageCircle, Phone, Send } from "lucide-react";
import { cn } from "@/lib/utils";
import { contactName, type ContactSearchResult } from "./supportApi";

interface CardProps {
  icon: ReactNode;
  narrow: string;
  wide: string;
  subtitle: string;
  note: string;
  disabled: boolean;
  onClick: () => void;
}

function MethodCard({ icon, narrow, wide, subtitle, note, disabled, onClick }: CardProps) {
  return (
    <button
      type="button"
      disabled={disabled}
      onClick={onClick}
      aria-label={wide}
      className={cn(
        "flex flex-col items-center gap-2 rounded-lg border bg-card p-4 text-center transition-colors hover:border-primary hover:bg-accent",
        disabled && "cursor-not-allowed opacity-60 hover:border-border hover:bg-card",
      )}
    >
      <span className="rounded-full bg-primary/10 p-2 text-primary">{icon}</span>
      <span className="font-semibold">
        <span className="sm:hidden">{narrow}</span>
        <span className="hidden sm:inline">{wide}</span>
      </span>
      <span className="text-xs text-muted-foreground">{(disabled && note) || subtitle}</span>
    </button>
  );
}

interface Props {
  contact: ContactSearchResult | null;
  blocked: boolean;
  officeOpen: boolean;
  chatAvailable: boolean;
  schedulingAvailable: boolean;
  schedulingBusy: boolean;
  onRequest: () => void;
  onCallback: () => void;
  onChat: () => void;
  onSchedule: () => void;
}

/** Step 2: how support should answer. */
export function ContactMethodCards(props: Props) {
  const { contact, blocked, officeOpen, chatAvailable, schedulingAvailable, schedulingBusy } = props;
  const name = contact ? contactName(contact) : "";
  const [callNarrow, callWide] = !contact ? ["Call Me", "Call Me Now"] : name ? [`Call ${name}`, `Call ${name}`] : ["Call", "Call Now"];
  // A card held back by its own condition says why; one held back by the form keeps its subtitle.
  const blockedNote = (ok: boolean, note: string) => (ok ? "" : note);
  return (
    <div className={cn("grid gap-3", schedulingAvailable ? "grid-cols-2 lg:grid-cols-4" : "grid-cols-3")}>
      <MethodCard
        icon={<Send className="size-5" />}
        narrow="Send Request"
        wide="Send Request"
        subtitle="We'll Respond"
        note=""
        disabled={blocked}
        onClick={props.onRequest}
      />
      <MethodCard
        icon={<Phone className="size-5" />}
        narrow={callNarrow}
        wide={callWide}
        subtitle="Request a Call"
        note={blockedNote(officeOpen, "Office is closed")}
        disabled={blocked || !officeOpen}
        onClick={props.onCallback}
      />
      <MethodCard
        icon={<MessageCircle className="size-5" />}
        narrow="Live Chat"
        wide="Live Chat"
        subtitle="Start a Chat"
        note={blockedNote(chatAvailable, officeOpen ? "No chat agents available" : "Office is closed")}
        disabled={blocked || !chatAvailable}
        onClick={props.onChat}
      />
      {schedulingAvailable && (
        <MethodCard
          icon={<CalendarClock className="size-5" />}
          narrow="Schedule"
          wide="Schedule a Call"
          subtitle="Pick a Time"
          note=""
          disabled={blocked || schedulingBusy}
          onClick={props.onSchedule}
        />
      )}
    </div>
  );
}
