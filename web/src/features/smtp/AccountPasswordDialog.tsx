import { Check, Copy } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Spinner } from "@/components/ui/spinner";
import { smtpService } from "./smtpService";

const FAILED = "Failed to retrieve password";

/** Mounted while open: the password lives only as long as the dialog. */
export function AccountPasswordDialog({
  companyId,
  accountName,
  onClose,
}: {
  companyId: number;
  accountName: string;
  onClose: () => void;
}) {
  const [password, setPassword] = useState<string | null>(null);
  const [failed, setFailed] = useState(false);
  const [copied, setCopied] = useState(false);
  const tickTimer = useRef<ReturnType<typeof setTimeout>>(undefined);

  useEffect(() => {
    let alive = true;
    smtpService
      .getCompanySMTPUserPassword(companyId)
      .then((answer) => alive && setPassword(String(answer.password ?? "")))
      .catch(() => {
        if (!alive) return;
        setFailed(true);
        toast.error(FAILED);
      });
    return () => {
      alive = false;
      clearTimeout(tickTimer.current);
    };
  }, [companyId]);

  const copy = async () => {
    if (password === null) return;
    try {
      await navigator.clipboard.writeText(password);
      toast.success("Password copied to clipboard");
      setCopied(true);
      clearTimeout(tickTimer.current);
      tickTimer.current = setTimeout(() => setCopied(false), 2000);
    } catch {
      toast.error("Failed to copy password");
    }
  };

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Email Service Account Password</DialogTitle>
          <DialogDescription>Current password for {accountName || "this account"}</DialogDescription>
        </DialogHeader>
        {failed ? (
          <p className="rounded-md border p-3 text-sm text-destructive">{FAILED}</p>
        ) : password === null ? (
          <Spinner />
        ) : (
          <div className="flex items-center gap-2">
            <code aria-label="Password" className="flex-1 break-all rounded-md border bg-muted p-3 font-mono text-sm">
              {password}
            </code>
            <Button size="icon" variant="outline" aria-label={copied ? "Copied" : "Copy password"} onClick={() => void copy()}>
              {copied ? <Check className="text-green-600" /> : <Copy />}
            </Button>
          </div>
        )}
        <p className="text-xs text-muted-foreground">This password is managed in IT Glue and updates automatically.</p>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Close
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
