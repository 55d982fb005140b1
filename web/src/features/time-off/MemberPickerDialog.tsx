import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import type { SimpleMember } from "./ptoServiceTypes";

interface MemberPickerDialogProps {
  title: string | null;
  members: SimpleMember[];
  taken: string[];
  onPick: (email: string) => void;
  onClose: () => void;
}

export function MemberPickerDialog({ title, members, taken, onPick, onClose }: MemberPickerDialogProps) {
  const [search, setSearch] = useState("");
  const needle = search.toLowerCase();
  const choices = members.filter(
    (member) =>
      !taken.includes(member.email) && (member.name.toLowerCase().includes(needle) || member.email.toLowerCase().includes(needle)),
  );
  return (
    <Dialog
      open={title !== null}
      onOpenChange={(open) => {
        if (open) return;
        setSearch("");
        onClose();
      }}
    >
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription>Choose a team member.</DialogDescription>
        </DialogHeader>
        <Input placeholder="Search members..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <ul className="max-h-64 overflow-y-auto">
          {choices.length === 0 ? (
            <li className="p-2 text-sm text-muted-foreground">No members found</li>
          ) : (
            choices.map((member) => (
              <li key={String(member.id)}>
                <button
                  type="button"
                  className="w-full rounded-md p-2 text-left text-sm hover:bg-accent"
                  onClick={() => {
                    setSearch("");
                    onPick(member.email);
                  }}
                >
                  <span className="font-medium">{member.name}</span> <span className="text-muted-foreground">({member.email})</span>
                </button>
              </li>
            ))
          )}
        </ul>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
