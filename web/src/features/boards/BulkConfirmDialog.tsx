import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Checkbox } from "@/components/ui/checkbox";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import type { Board, BulkAction, CompanyRow } from "./boardTypes";

interface BulkConfirmDialogProps {
  action: BulkAction;
  boards: Board[];
  excluded: CompanyRow[];
  sending: boolean;
  onCancel: () => void;
  onConfirm: () => void;
}

const VERB: Record<BulkAction, { title: string; change: string; busy: string }> = {
  add: { title: "Add", change: "added as visible to", busy: "Adding..." },
  remove: { title: "Remove", change: "removed from visible to", busy: "Removing..." },
};

export function BulkConfirmDialog({ action, boards, excluded, sending, onCancel, onConfirm }: BulkConfirmDialogProps) {
  const [understood, setUnderstood] = useState(false);
  const verb = VERB[action];
  const exceptText = excluded.length > 0 ? ` except the ${excluded.length} excluded` : "";
  const blocked = excluded.length === 0 && !understood;
  return (
    <Dialog open onOpenChange={(open) => !open && onCancel()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Confirm {verb.title} Boards</DialogTitle>
          <DialogDescription>
            The following boards will be {verb.change} all companies{exceptText}:
          </DialogDescription>
        </DialogHeader>
        <ul className="text-sm">
          {boards.map((board) => (
            <li key={board.id}>• {board.name}</li>
          ))}
        </ul>
        {excluded.length > 0 ? (
          <div className="text-sm">
            <p className="font-medium">Excluded companies ({excluded.length}):</p>
            <ul className="max-h-40 overflow-y-auto text-muted-foreground">
              {excluded.map((company) => (
                <li key={company.id}>{company.name}</li>
              ))}
            </ul>
          </div>
        ) : (
          <div className="space-y-2 rounded-md border border-amber-300 bg-amber-50 p-3 text-sm text-amber-900 dark:bg-amber-950 dark:text-amber-100">
            <p>⚠️ No companies are excluded - this will affect ALL companies</p>
            <label className="flex items-center gap-2">
              <Checkbox checked={understood} onCheckedChange={(checked) => setUnderstood(checked === true)} />I understand this will affect
              all companies
            </label>
          </div>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={onCancel}>
            Cancel
          </Button>
          <Button disabled={blocked || sending} onClick={onConfirm}>
            {sending ? verb.busy : `Confirm ${verb.title}`}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
