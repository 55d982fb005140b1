import { AlertCircle } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { cn } from "@/lib/utils";
import { useRunning } from "@/lib/useRunning";
import { smtpService } from "./smtpService";

interface AllowedDomainsDialogProps {
  companyId: number;
  current: string | null;
  onClose: () => void;
  onSaved: (domains: string | null) => void;
}

/** Mounted while open, so cancelling forgets the text and its errors. */
export function AllowedDomainsDialog({ companyId, current, onClose, onSaved }: AllowedDomainsDialogProps) {
  const [text, setText] = useState(current ?? "");
  const [errors, setErrors] = useState<string[]>([]);
  const [saving, run] = useRunning();

  const change = (value: string) => {
    setText(value);
    setErrors(smtpService.validateAllowedCompanyDomains(value));
  };

  const save = () =>
    run(async () => {
      const cleaned = smtpService.cleanAllowedCompanyDomains(text);
      const found = smtpService.validateAllowedCompanyDomains(cleaned);
      if (found.length > 0) {
        setErrors(found);
        return;
      }
      const answer = await smtpService.updateCompanySMTPUserAllowedCompanyDomains(companyId, cleaned);
      if (answer.success) {
        onSaved(cleaned || null);
        toast.success("Allowed company domains updated successfully.");
      } else if (answer.message === "Invalid allowed company domains format" && Array.isArray(answer.errors)) {
        setErrors(answer.errors.map(String));
        toast.error("Please fix the validation errors below.");
      } else {
        toast.error(answer.message || "Failed to update allowed company domains.");
      }
    });

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Edit Allowed Company Domains</DialogTitle>
          <DialogDescription>Configure which domain patterns this account can send from</DialogDescription>
        </DialogHeader>
        <div className="space-y-2">
          <Label htmlFor="allowed-company-domains">Allowed Company Domains</Label>
          <Input
            id="allowed-company-domains"
            placeholder="@example.com, @example.org"
            value={text}
            aria-invalid={errors.length > 0}
            className={cn(errors.length > 0 && "border-destructive")}
            onChange={(event) => change(event.target.value)}
          />
          {errors.length > 0 && (
            <ul aria-label="Allowed company domains errors" className="space-y-1 text-sm text-destructive">
              {errors.map((error) => (
                <li key={error} className="flex items-start gap-1">
                  <AlertCircle className="mt-0.5 size-4 shrink-0" /> {error}
                </li>
              ))}
            </ul>
          )}
        </div>
        <div className="rounded-md bg-muted p-3 text-xs text-muted-foreground">
          <p className="font-medium">Examples:</p>
          <p>• @example.com - Allows all emails from example.com</p>
          <p>• @example.com, @example.org - Multiple domains</p>
          <p>• If left empty, FROM address must match the company username</p>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={saving || errors.length > 0} onClick={() => void save()}>
            {saving ? "Updating..." : "Save Changes"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
