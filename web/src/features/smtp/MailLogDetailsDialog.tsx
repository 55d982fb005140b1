import type { ReactNode } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Badge } from "@/components/ui/badge";
import { processingTimeText } from "./mailLogText";
import { statusBadgeClass, statusLabel } from "./mailStatusLook";
import type { MailLogEntry } from "./smtpTypes";

function Item({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div>
      <dt className="text-xs font-medium text-muted-foreground">{label}</dt>
      <dd className="break-words text-sm">{children}</dd>
    </div>
  );
}

function Group({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="space-y-2">
      <h4 className="text-sm font-semibold">{title}</h4>
      <dl className="grid gap-2 sm:grid-cols-2">{children}</dl>
    </section>
  );
}

interface MailLogDetailsDialogProps {
  entry: MailLogEntry;
  showUserColumn: boolean;
  onClose: () => void;
}

export function MailLogDetailsDialog({ entry, showUserColumn, onClose }: MailLogDetailsDialogProps) {
  const hasResponse = Boolean(entry.smtp_response_code || entry.smtp_response || entry.error_message);
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto">
        <DialogHeader>
          <DialogTitle>SMTP Mail Log Details</DialogTitle>
          <DialogDescription>Detailed information about this email transaction</DialogDescription>
        </DialogHeader>
        <dl className="grid gap-2 sm:grid-cols-3">
          <Item label="Status">
            <Badge className={statusBadgeClass(entry.status)}>{statusLabel(entry.status)}</Badge>
          </Item>
          <Item label="Timestamp">{new Date(entry.timestamp).toLocaleString()}</Item>
          <Item label="Processing Time">{processingTimeText(entry.processing_time_ms)}</Item>
        </dl>
        <Group title="Email Details">
          <Item label="From">{entry.sender}</Item>
          <Item label="To">
            {entry.recipients_list.map((recipient) => (
              <div key={recipient}>{recipient}</div>
            ))}
          </Item>
          <Item label="Subject">{entry.subject || "(no subject)"}</Item>
          <Item label="Message Size">{entry.message_size} bytes</Item>
        </Group>
        <Group title="Connection Details">
          <Item label="Client IP">{entry.client_ip}</Item>
          <Item label="Client Hostname">{entry.client_hostname || "(not resolved)"}</Item>
          {showUserColumn && <Item label="Username">{entry.user_username || "(none)"}</Item>}
          <Item label="Smart Host">{entry.remote_server_name || "(none)"}</Item>
        </Group>
        {hasResponse && (
          <Group title="Response Details">
            {entry.smtp_response_code ? <Item label="SMTP Response Code">{entry.smtp_response_code}</Item> : null}
            {entry.smtp_response ? <Item label="SMTP Response">{entry.smtp_response}</Item> : null}
            {entry.error_message ? <Item label="Error Message">{entry.error_message}</Item> : null}
          </Group>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Close
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
