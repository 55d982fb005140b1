import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import type { Ticket } from "../api/ticketTypes";
import { formatPhone, phoneDigits, readCachedPhone } from "@/lib/phoneNumber";

interface Props {
  ticket: Ticket;
  onClose: () => void;
  onSubmit: (digits: string) => Promise<void>;
}

/** Asks for the number to call back about this ticket; mounted fresh on every opening. */
export function TicketCallMeDialog({ ticket, onClose, onSubmit }: Props) {
  const [digits, setDigits] = useState(() => phoneDigits(readCachedPhone()).slice(0, 10));
  const [busy, setBusy] = useState(false);
  const contactNumber = phoneDigits(ticket.contact_phone_number);

  const submit = async () => {
    setBusy(true);
    try {
      await onSubmit(digits);
    } finally {
      setBusy(false);
      onClose();
    }
  };

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Call Me</DialogTitle>
          <DialogDescription>Enter your phone number and we'll call you back.</DialogDescription>
        </DialogHeader>
        <div className="space-y-2">
          <Label htmlFor="call-me-phone">Phone Number</Label>
          <Input
            id="call-me-phone"
            type="tel"
            required
            placeholder="(555) 123-4567"
            value={formatPhone(digits)}
            onChange={(event) => setDigits(phoneDigits(event.target.value).slice(0, 10))}
          />
          {digits === "" && contactNumber && (
            <button type="button" className="text-xs text-primary hover:underline" onClick={() => setDigits(contactNumber.slice(0, 10))}>
              Use ticket contact's number: {formatPhone(contactNumber)}
            </button>
          )}
        </div>
        <div className="rounded-md bg-muted p-3 text-sm">
          <p className="text-muted-foreground">We'll call you at this number to discuss:</p>
          <p className="font-medium">
            Ticket #{ticket.id}: {ticket.summary}
          </p>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={digits.length !== 10 || busy} onClick={() => void submit()}>
            {busy && <Spinner className="size-4 text-primary-foreground" />} Request Callback
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
