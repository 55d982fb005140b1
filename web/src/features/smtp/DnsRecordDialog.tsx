import { Copy } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Spinner } from "@/components/ui/spinner";
import { copyWithToast } from "./copyText";
import type { DnsRecord } from "./smtpTypes";

export interface DnsRecordDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  loading: boolean;
  record: DnsRecord | null;
  title?: string;
  description?: string;
  contextMessage?: string;
}

function CopyRow({ label, value }: { label: string; value: string }) {
  return (
    <div className="space-y-1">
      <p className="text-xs font-medium text-muted-foreground">{label}</p>
      <div className="flex items-start gap-2">
        <code className="flex-1 break-all rounded bg-muted p-2 text-xs">{value}</code>
        <Button
          type="button"
          size="sm"
          variant="outline"
          aria-label={`Copy ${label}`}
          onClick={() => void copyWithToast(value, `${label} copied to clipboard`, `Failed to copy ${label}`)}
        >
          <Copy className="size-3" /> Copy
        </Button>
      </div>
    </div>
  );
}

function RecordDetails({ record, contextMessage }: { record: DnsRecord; contextMessage?: string }) {
  return (
    <div className="space-y-4 text-sm">
      {contextMessage && (
        <div className="rounded-md border border-blue-300 bg-blue-50 p-3 text-blue-900 dark:bg-blue-950 dark:text-blue-100">
          {contextMessage}
        </div>
      )}
      <section className="space-y-2">
        <h4 className="font-semibold">📋 DNS Record Details</h4>
        <div>
          <p className="text-xs font-medium text-muted-foreground">Record Type</p>
          <p className="font-mono">{record.record_type}</p>
        </div>
        <p className="text-xs font-medium text-muted-foreground">Record Names</p>
        {record.records.map((entry) => (
          <CopyRow key={`${entry.domain}-${entry.record_name}`} label={`Record Name (${entry.domain})`} value={entry.record_name} />
        ))}
        <CopyRow label="Record Value" value={record.record_value} />
      </section>
      <section className="space-y-1">
        <h4 className="font-semibold">🔧 Setup Instructions</h4>
        <ol className="list-decimal space-y-1 pl-5">
          <li>Log into your DNS provider (Cloudflare, Route53, GoDaddy, etc.)</li>
          <li>Navigate to DNS management for your domain</li>
          <li>
            Add a new <strong>TXT record</strong> with the name and value above
          </li>
          <li>
            Set TTL to <strong>300 seconds</strong> (5 minutes) for faster propagation
          </li>
          <li>Save the DNS record</li>
          <li>Wait 5-48 hours for DNS propagation</li>
          <li>Test DKIM using online validators (mail-tester.com, dkimvalidator.com)</li>
        </ol>
      </section>
      <section className="space-y-1">
        <h4 className="font-semibold">✅ Verification Tips</h4>
        <ul className="list-disc space-y-1 pl-5">
          <li>
            Use <code>dig TXT [record_name]</code> to check DNS propagation for each domain
          </li>
          <li>Send test emails to Gmail and check source headers for DKIM-Signature</li>
          <li>Use online DKIM validators to verify your setup</li>
          <li>DKIM improves email deliverability and prevents spoofing</li>
        </ul>
      </section>
    </div>
  );
}

/** Shows the DKIM TXT record to publish, or why there is none. */
export function DnsRecordDialog({
  open,
  onOpenChange,
  loading,
  record,
  title = "DKIM DNS Record Configuration",
  description = "Add this TXT record to your DNS to enable DKIM email signing verification",
  contextMessage,
}: DnsRecordDialogProps) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto">
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription>{description}</DialogDescription>
        </DialogHeader>
        {loading ? (
          <div className="flex items-center gap-2 text-sm text-muted-foreground">
            <Spinner className="size-4" /> Loading DNS record...
          </div>
        ) : record ? (
          <RecordDetails record={record} contextMessage={contextMessage} />
        ) : (
          <div className="space-y-1 text-sm">
            <p className="font-semibold">DKIM Not Configured</p>
            <p>DKIM signing is not currently configured for this SMTP relay.</p>
            <p className="text-muted-foreground">Contact your system administrator to configure DKIM keys for email signing.</p>
          </div>
        )}
        <DialogFooter>
          <Button type="button" variant="outline" onClick={() => onOpenChange(false)}>
            Close
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
