import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { categoryNameStep } from "./categoryName";

interface CategoryNameDialogProps {
  open: boolean;
  title: string;
  description?: string;
  confirmLabel: string;
  /** The name of the category being renamed; none when creating one. */
  currentName?: string;
  onOpenChange: (open: boolean) => void;
  onSave: (name: string) => Promise<void>;
}

/** The one-field dialog for creating and renaming categories. */
export function CategoryNameDialog({ open, title, description, confirmLabel, currentName, onOpenChange, onSave }: CategoryNameDialogProps) {
  const [name, setName] = useState(currentName ?? "");
  const [busy, setBusy] = useState(false);
  const step = categoryNameStep(name, currentName);

  async function save() {
    if (busy) return;
    if (step === "close") onOpenChange(false);
    if (step !== "save") return;
    setBusy(true);
    try {
      await onSave(name.trim());
      setName("");
    } finally {
      setBusy(false);
    }
  }

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription className={description ? undefined : "sr-only"}>{description ?? title}</DialogDescription>
        </DialogHeader>
        <div className="grid gap-2">
          <Label htmlFor="category-name">Category name</Label>
          <Input
            id="category-name"
            placeholder="e.g. Resolution Quality"
            value={name}
            autoFocus
            onChange={(event) => setName(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") {
                event.preventDefault();
                void save();
              }
            }}
          />
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancel
          </Button>
          <Button disabled={step !== "save" || busy} onClick={() => void save()}>
            {confirmLabel}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
