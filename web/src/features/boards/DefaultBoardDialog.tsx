import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { BoardSelect, type Board } from "@/components/BoardSelect";

interface DefaultBoardDialogProps {
  boards: Board[];
  /** "all 40" in all-matching mode, else the count. */
  countText: string;
  one: boolean;
  sending: boolean;
  onCancel: () => void;
  onUpdate: (boardId: number) => void;
}

export function DefaultBoardDialog({ boards, countText, one, sending, onCancel, onUpdate }: DefaultBoardDialogProps) {
  const [boardId, setBoardId] = useState("");
  return (
    <Dialog open onOpenChange={(open) => !open && onCancel()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Select Default Board</DialogTitle>
          <DialogDescription>
            Choose a default board for {countText} selected {one ? "company" : "companies"}
          </DialogDescription>
        </DialogHeader>
        <BoardSelect boards={boards} value={boardId} onChange={setBoardId} placeholder="Select a board..." label="Default board" />
        <p className="text-sm text-muted-foreground">
          The selected board will be set as the default board and added to visible boards for each company.
        </p>
        <DialogFooter>
          <Button variant="outline" onClick={onCancel}>
            Cancel
          </Button>
          <Button disabled={!boardId || sending} onClick={() => onUpdate(Number(boardId))}>
            {sending ? "Updating..." : "Update"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
