import { useEffect, useState } from "react";
import { X } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { ptoService, type SimpleMember } from "@/features/time-off";
import { surveyService } from "./surveyService";

export function EmailRecipientsDialog({ open, onOpenChange }: { open: boolean; onOpenChange: (open: boolean) => void }) {
  const [recipients, setRecipients] = useState<string[]>([]);
  const [members, setMembers] = useState<SimpleMember[]>([]);
  const [search, setSearch] = useState("");
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    if (!open) return;
    let live = true;
    Promise.all([surveyService.getNotificationEmails(), ptoService.getSimpleMembers()])
      .then(([list, people]) => {
        if (!live) return;
        setRecipients(list);
        setMembers(people);
      })
      .catch((error: unknown) => {
        console.error("Failed to load recipients:", error);
        toast.error("Failed to load recipients");
      });
    return () => {
      live = false;
    };
  }, [open]);

  const taken = new Set(recipients.map((email) => email.toLowerCase()));
  const needle = search.toLowerCase();
  const choices = members.filter(
    (member) =>
      !taken.has(member.email.toLowerCase()) && (member.name.toLowerCase().includes(needle) || member.email.toLowerCase().includes(needle)),
  );
  const nameOf = (email: string) => members.find((member) => member.email.toLowerCase() === email.toLowerCase())?.name;

  async function save() {
    setSaving(true);
    try {
      setRecipients(await surveyService.updateNotificationEmails(recipients));
      toast.success("Recipients saved");
      onOpenChange(false);
    } catch (error) {
      console.error("Failed to save recipients:", error);
      toast.error("Failed to save recipients");
    } finally {
      setSaving(false);
    }
  }

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Survey Email Recipients</DialogTitle>
          <DialogDescription>These members are emailed the results whenever a client survey is submitted.</DialogDescription>
        </DialogHeader>
        {recipients.length === 0 ? (
          <p className="text-sm text-muted-foreground">No recipients configured — submissions won&apos;t be emailed.</p>
        ) : (
          <ul className="grid gap-1">
            {recipients.map((email) => (
              <li key={email} className="flex items-center justify-between rounded-md border px-2 py-1 text-sm">
                <span>{nameOf(email) ? `${nameOf(email)} (${email})` : email}</span>
                <Button
                  variant="ghost"
                  size="icon"
                  aria-label={`Remove ${email}`}
                  onClick={() => setRecipients((list) => list.filter((entry) => entry !== email))}
                >
                  <X />
                </Button>
              </li>
            ))}
          </ul>
        )}
        <Input placeholder="Search members to add..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <ul className="max-h-48 overflow-y-auto">
          {choices.length === 0 ? (
            <li className="p-2 text-sm text-muted-foreground">{search ? "No matching members" : "All members already added"}</li>
          ) : (
            choices.map((member) => (
              <li key={String(member.id)}>
                <button
                  type="button"
                  className="w-full rounded-md p-2 text-left text-sm hover:bg-accent"
                  onClick={() =>
                    setRecipients((list) =>
                      list.some((entry) => entry.toLowerCase() === member.email.toLowerCase()) ? list : [...list, member.email],
                    )
                  }
                >
                  {member.name} <span className="text-muted-foreground">({member.email})</span>
                </button>
              </li>
            ))
          )}
        </ul>
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancel
          </Button>
          <Button disabled={saving} onClick={() => void save()}>
            Save
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
