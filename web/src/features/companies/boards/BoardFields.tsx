import { useState } from "react";
import { Check, ChevronsUpDown } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import type { AvailableBoard } from "../api/companyTypes";

interface Props {
  boards: AvailableBoard[];
  /** A board id as text, "none" for no default, or "" for no choice yet. */
  defaultBoard: string;
  visibleBoards: number[];
  onDefaultBoardChange: (value: string) => void;
  onVisibleBoardsChange: (boards: number[]) => void;
}

/** The default board and the visible boards of a company's ticket list. */
export function BoardFields({ boards, defaultBoard, visibleBoards, onDefaultBoardChange, onVisibleBoardsChange }: Props) {
  const [query, setQuery] = useState("");
  const shown = boards.filter((board) => board.name.toLowerCase().includes(query.trim().toLowerCase()));
  const toggle = (id: number) =>
    onVisibleBoardsChange(visibleBoards.includes(id) ? visibleBoards.filter((board) => board !== id) : [...visibleBoards, id]);

  return (
    <div className="grid gap-4">
      <div className="grid gap-1.5">
        <Label htmlFor="default-board">Default Board for New Tickets</Label>
        <select
          id="default-board"
          className="h-9 rounded-md border bg-transparent px-2 text-sm"
          value={defaultBoard}
          onChange={(event) => onDefaultBoardChange(event.target.value)}
        >
          <option value="" disabled>
            Select default board
          </option>
          <option value="none">No default board</option>
          {boards.map((board) => (
            <option key={board.id} value={String(board.id)}>
              {board.name}
            </option>
          ))}
        </select>
        <p className="text-xs text-muted-foreground">This board will be used when creating new tickets for this company</p>
      </div>
      <div className="grid gap-1.5">
        <Label>Visible Boards in Ticket List</Label>
        <Popover onOpenChange={() => setQuery("")}>
          <PopoverTrigger asChild>
            <Button variant="outline" className="justify-between font-normal" aria-label="Visible Boards in Ticket List">
              {visibleBoards.length > 0 ? `${visibleBoards.length} boards selected` : "Select boards to display"}
              <ChevronsUpDown className="opacity-50" aria-hidden />
            </Button>
          </PopoverTrigger>
          <PopoverContent className="w-72 p-2" align="start">
            <Input placeholder="Search boards..." value={query} onChange={(event) => setQuery(event.target.value)} />
            <ul role="listbox" aria-multiselectable className="mt-2 max-h-60 overflow-auto">
              {shown.length === 0 && <li className="p-2 text-sm text-muted-foreground">No boards found.</li>}
              {shown.map((board) => {
                const ticked = visibleBoards.includes(board.id);
                return (
                  <li
                    key={board.id}
                    role="option"
                    aria-selected={ticked}
                    className="flex cursor-pointer items-center gap-2 rounded-sm p-2 text-sm hover:bg-accent"
                    onClick={() => toggle(board.id)}
                  >
                    <span className="flex size-4 items-center justify-center rounded-sm border">
                      {ticked && <Check className="size-3" aria-hidden />}
                    </span>
                    {board.name}
                  </li>
                );
              })}
            </ul>
          </PopoverContent>
        </Popover>
        <p className="text-xs text-muted-foreground">These boards will be visible in the ticket list for this company</p>
      </div>
    </div>
  );
}
