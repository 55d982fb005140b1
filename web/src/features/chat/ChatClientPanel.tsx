import { ExternalLink } from "lucide-react";
import { Avatar } from "@/components/ui/avatar";
import { Badge } from "@/components/ui/badge";
import { Button } from "@/components/ui/button";
import { openExternalLink } from "@/lib/openExternalLink";
import type { ChatRecord } from "./chatTypes";
import { initialsOf } from "./typingText";

type PanelChat = Pick<ChatRecord, "client" | "client_tickets" | "client_ip_address" | "client_location" | "client_verified">;

function Field({ label, value }: { label: string; value: string | null }) {
  return (
    <div className="flex flex-col gap-0.5">
      <span className="text-xs font-medium text-muted-foreground">{label}</span>
      <span className="text-sm">{value || "Unavailable"}</span>
    </div>
  );
}

/** The client details column beside (or over) the conversation. */
export function ChatClientPanel({ chat }: { chat: PanelChat }) {
  const { client } = chat;
  if (!client) {
    return <div className="flex h-full items-center justify-center p-4 text-sm text-muted-foreground">No client information available</div>;
  }
  const tickets = client.type === "user" ? (chat.client_tickets ?? []) : [];
  return (
    <aside data-testid="chat-client-panel" aria-label="Client details" className="flex h-full flex-col gap-4 overflow-y-auto p-4">
      <div className="flex flex-col items-center gap-2 text-center">
        <Avatar fallback={initialsOf(client.name)} className="size-14 text-base" />
        <p className="font-semibold">{client.name}</p>
        <p className="text-sm text-muted-foreground">{client.email}</p>
        {client.type === "guest" &&
          (chat.client_verified ? (
            <span className="text-xs font-semibold text-green-600">✓ VERIFIED EMAIL</span>
          ) : (
            <span className="text-xs font-semibold text-orange-600">UNVERIFIED EMAIL</span>
          ))}
        {client.type === "user" && client.company && <p className="text-sm">{client.company}</p>}
        {client.type === "member" && client.company && (
          <p className="text-sm">
            <span className="font-medium">Internal User</span> · {client.company}
          </p>
        )}
      </div>
      {client.type !== "member" && (
        <div className="flex flex-col gap-3">
          <Field label="IP Address" value={chat.client_ip_address} />
          <Field label="Location" value={chat.client_location} />
        </div>
      )}
      {tickets.length > 0 && (
        <div className="flex flex-col gap-2">
          <h3 className="text-sm font-semibold">Tickets</h3>
          {tickets.map((ticket) => (
            <div key={ticket.id} className="flex flex-col gap-2 rounded-md border p-3">
              <p className="text-sm">{ticket.summary}</p>
              <div className="flex items-center justify-between gap-2">
                {ticket.status && <Badge>{ticket.status}</Badge>}
                {ticket.link && (
                  <Button size="sm" variant="link" title="Open in Connectwise" onClick={() => void openExternalLink(ticket.link!)}>
                    <ExternalLink aria-hidden /> View Ticket
                  </Button>
                )}
              </div>
            </div>
          ))}
        </div>
      )}
    </aside>
  );
}
