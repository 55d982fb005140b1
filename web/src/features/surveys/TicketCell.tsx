import { useEffect, useState } from "react";
import { Check, Copy, ExternalLink } from "lucide-react";
import { openPsaTicket } from "@/features/tickets";

const COPIED_MS = 2000;

export function TicketCell({ ticket }: { ticket: string }) {
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(timer);
  }, [copied]);

  if (!ticket) return <span>—</span>;
  return (
    <span className="inline-flex items-center gap-1" onClick={(event) => event.stopPropagation()}>
      <button
        type="button"
        title="Copy ticket number"
        className="inline-flex items-center gap-1 hover:underline"
        onClick={() => void navigator.clipboard?.writeText(ticket).then(() => setCopied(true))}
      >
        {ticket}
        {copied ? <Check className="size-3 text-green-600" /> : <Copy className="size-3 opacity-50" />}
      </button>
      <button type="button" title="Open in ConnectWise" onClick={() => void openPsaTicket(ticket)}>
        <ExternalLink className="size-3.5" />
      </button>
    </span>
  );
}
