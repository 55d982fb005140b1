import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import { cachePhone, formatPhone, phoneDigits, readCachedPhone } from "@/lib/phoneNumber";
import { dedupeRepeatedText } from "./dedupeRepeatedText";

interface Props {
  summary: string;
  initialPhone?: string | null;
  /** For oneself: prefill from, and save to, the cached number. */
  useCache: boolean;
  busy: boolean;
  message: string;
  onSubmit: (digits: string) => void;
  onClose: () => void;
}

/** Asks for the 10-digit number to call back; mounted fresh on every opening. */
export function CallbackRequestDialog({ summary, initialPhone, useCache, busy, message, onSubmit, onClose }: Props) {
  const [digits, setDigits] = useState(() => phoneDigits((useCache && readCachedPhone()) || initialPhone).slice(0, 10));
  const [error, setError] = useState("");

  const submit = () => {
    if (digits.length !== 10) {
      setError("Please enter a valid 10-digit phone number.");
      return;
    }
    if (useCache) cachePhone(digits);
    onSubmit(digits);
  };

  return (
    <Dialog open onOpenChange={(open) => !open && !busy && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Request a Callback</DialogTitle>
          <DialogDescription>{message}</DialogDescription>
        </DialogHeader>
        <div className="rounded-md bg-muted p-3 text-sm">
          <p className="text-muted-foreground">Regarding issue:</p>
          <p className="font-medium">{summary ? dedupeRepeatedText(summary) : "Your described issue"}</p>
        </div>
        <form
          className="space-y-2"
          onSubmit={(event) => {
            event.preventDefault();
            submit();
          }}
        >
          <Label htmlFor="callback-phone">Phone Number</Label>
          <Input
            id="callback-phone"
            type="tel"
            maxLength={14}
            placeholder="(555) 123-4567"
            value={formatPhone(digits)}
            onChange={(event) => {
              setError("");
              setDigits(phoneDigits(event.target.value).slice(0, 10));
            }}
          />
          {error && <p className="text-sm text-destructive">{error}</p>}
        </form>
        <DialogFooter>
          <Button variant="outline" onClick={onClose} disabled={busy}>
            Cancel
          </Button>
          <Button disabled={busy || digits.length !== 10} onClick={submit}>
            {busy && <Spinner className="size-4 text-primary-foreground" />} Submit & Request Call
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
