import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { replyText } from "@/lib/api/replyText";
import { useRunning } from "@/lib/useRunning";
import { toAccountUserName } from "./accountUserName";
import { smtpService } from "./smtpService";

interface CreateAccountDialogProps {
  companyId: number;
  identifier: string;
  onClose: () => void;
  onCreated: () => void;
}

/** Mounted while open, so closing forgets the domains, the chosen domain and the user name. */
export function CreateAccountDialog({ companyId, identifier, onClose, onCreated }: CreateAccountDialogProps) {
  const [domains, setDomains] = useState<string[]>([]);
  const [loadingDomains, setLoadingDomains] = useState(true);
  const [domain, setDomain] = useState("");
  const [userName, setUserName] = useState(() => toAccountUserName(identifier));
  const [creating, run] = useRunning();

  useEffect(() => {
    let alive = true;
    smtpService
      .getAvailableDomains()
      .then((answer) => {
        if (!alive) return;
        const found = answer.domains ?? [];
        setDomains(found);
        setDomain(found[0] ?? "");
      })
      .catch((error: unknown) => alive && toast.error(error instanceof Error ? error.message : "Failed to load available domains"))
      .finally(() => alive && setLoadingDomains(false));
    return () => {
      alive = false;
    };
  }, []);

  const create = () =>
    run(async () => {
      try {
        const answer = await smtpService.createCompanySMTPUser(companyId, `${userName}@${domain}`);
        toast.success(answer.message || "Email service account created successfully");
        onCreated();
      } catch (error) {
        toast.error(replyText(error, "Failed to create email service account", ["detail"]), { duration: 8000, closeButton: true });
      }
    });

  return (
    <Dialog open onOpenChange={(open) => !open && !creating && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Create Email Service Account</DialogTitle>
          <DialogDescription>Configure the email service account username and domain</DialogDescription>
        </DialogHeader>
        {loadingDomains ? (
          <p className="flex items-center gap-2 text-sm text-muted-foreground">
            <Spinner /> Loading available domains...
          </p>
        ) : (
          <div className="space-y-2">
            <Label htmlFor="account-user-name">Email Address</Label>
            <div className="flex items-center gap-2">
              <Input
                id="account-user-name"
                placeholder="username"
                value={userName}
                onChange={(event) => setUserName(toAccountUserName(event.target.value))}
              />
              <span>@</span>
              <Select value={domain} onValueChange={setDomain} disabled={domains.length <= 1}>
                <SelectTrigger aria-label="Domain" className="w-56">
                  <SelectValue placeholder="Select domain" />
                </SelectTrigger>
                <SelectContent>
                  {domains.map((choice) => (
                    <SelectItem key={choice} value={choice}>
                      {choice}
                    </SelectItem>
                  ))}
                </SelectContent>
              </Select>
            </div>
            <p className="text-xs text-muted-foreground">
              {domains.length === 1
                ? "Only one domain is available based on SMTP allowed addresses configuration"
                : "Choose from available domains based on SMTP allowed addresses configuration"}
            </p>
          </div>
        )}
        <div className="rounded-md bg-muted p-3 text-sm">
          <p>
            Preview: <span className="font-mono">{`${userName || "username"}@${domain || "example.com"}`}</span>
          </p>
          <p className="text-xs text-muted-foreground">This email account will be created and the password saved in IT Glue.</p>
        </div>
        <DialogFooter>
          <Button variant="outline" disabled={creating} onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={creating || loadingDomains || !userName || !domain} onClick={() => void create()}>
            {creating ? "Creating..." : "Create Account"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
