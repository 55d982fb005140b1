import { useState } from "react";
import { CheckIcon, LayoutGridIcon, PencilIcon, SaveIcon, Trash2Icon, UploadIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import type { HudSavedLayout } from "../hudTypes";
import type { SavedLayouts } from "./useSavedLayouts";

interface SavedLayoutsMenuProps {
  saved: SavedLayouts;
  onSave: (name: string) => void;
  onOverwrite: (layout: HudSavedLayout) => void;
  onLoad: (layout: HudSavedLayout) => void;
  onReset: () => void;
}

const day = (iso: string | undefined) => (iso ? new Date(iso).toLocaleDateString() : "");
const quoted = (name: string) => `"${name}"`;

/** "Layouts": save the board under a name (or over a layout of that name), load, rename, delete, reset. */
export function SavedLayoutsMenu({ saved, onSave, onOverwrite, onLoad, onReset }: SavedLayoutsMenuProps) {
  const [name, setName] = useState("");
  const [overwriting, setOverwriting] = useState<HudSavedLayout | null>(null);
  const [renaming, setRenaming] = useState<{ layout: HudSavedLayout; name: string } | null>(null);
  const [deleting, setDeleting] = useState<HudSavedLayout | null>(null);
  const match = name.trim() ? saved.findByName(name) : undefined;

  return (
    <>
      <Popover>
        <PopoverTrigger asChild>
          <Button size="sm" variant="outline">
            <LayoutGridIcon className="size-4" />
            Layouts
          </Button>
        </PopoverTrigger>
        <PopoverContent align="end" className="w-80">
          <p className="px-1 pb-2 text-sm font-semibold">Layout Management</p>
          <div className="flex gap-1">
            <Input className="h-8" placeholder="Layout name..." value={name} onChange={(event) => setName(event.target.value)} />
            <Button
              size="icon"
              className="size-8"
              aria-label="Save Layout"
              disabled={!name.trim()}
              onClick={() => {
                onSave(name);
                setName("");
              }}
            >
              <SaveIcon className="size-4" />
            </Button>
          </div>
          {match && (
            <div className="mt-2 flex items-center justify-between gap-2 rounded bg-muted p-2 text-xs">
              <span>Layout {quoted(match.name)} already exists</span>
              <Button size="sm" variant="destructive" className="h-7" onClick={() => setOverwriting(match)}>
                Overwrite
              </Button>
            </div>
          )}
          <ul className="mt-2 grid max-h-72 gap-1 overflow-y-auto">
            {saved.layouts.length === 0 && <li className="p-2 text-sm text-muted-foreground">No saved layouts</li>}
            {saved.layouts.map((layout) => (
              <li key={layout.id} className="flex items-center gap-1 rounded border p-2 text-sm" data-testid="saved-layout">
                <div className="min-w-0 flex-1">
                  <p className="flex items-center gap-1 truncate font-medium">
                    {saved.currentId === layout.id && <CheckIcon className="size-3" />}
                    {layout.name}
                  </p>
                  <p className="text-xs text-muted-foreground">
                    {layout.updatedAt && layout.updatedAt !== layout.createdAt
                      ? `Updated: ${day(layout.updatedAt)} Created: ${day(layout.createdAt)}`
                      : `Created: ${day(layout.createdAt)}`}
                  </p>
                </div>
                <Button
                  size="icon"
                  variant="ghost"
                  className="size-7"
                  title="Load Layout"
                  aria-label="Load Layout"
                  onClick={() => onLoad(layout)}
                >
                  <UploadIcon className="size-3" />
                </Button>
                <Button
                  size="icon"
                  variant="ghost"
                  className="size-7"
                  title="Rename Layout"
                  aria-label="Rename Layout"
                  onClick={() => setRenaming({ layout, name: layout.name })}
                >
                  <PencilIcon className="size-3" />
                </Button>
                <Button
                  size="icon"
                  variant="ghost"
                  className="size-7"
                  title="Save Over This Layout"
                  aria-label="Save Over This Layout"
                  onClick={() => setName(layout.name)}
                >
                  <SaveIcon className="size-3" />
                </Button>
                <Button
                  size="icon"
                  variant="ghost"
                  className="size-7"
                  title="Delete Layout"
                  aria-label="Delete Layout"
                  onClick={() => setDeleting(layout)}
                >
                  <Trash2Icon className="size-3" />
                </Button>
              </li>
            ))}
          </ul>
          <Button size="sm" variant="outline" className="mt-2 w-full" onClick={onReset}>
            Reset to Default
          </Button>
        </PopoverContent>
      </Popover>
      <ConfirmDialog
        open={overwriting !== null}
        onOpenChange={(open) => !open && setOverwriting(null)}
        title="Overwrite Layout"
        description={`Are you sure you want to overwrite the layout ${quoted(overwriting?.name ?? "")} with the current layout configuration?`}
        confirmText="Overwrite"
        onConfirm={() => {
          if (overwriting) onOverwrite(overwriting);
          setName("");
        }}
      />
      <Dialog open={renaming !== null} onOpenChange={(open) => !open && setRenaming(null)}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>Rename Layout</DialogTitle>
            <DialogDescription>Enter a new name for the layout {quoted(renaming?.layout.name ?? "")}.</DialogDescription>
          </DialogHeader>
          <Input
            aria-label="Layout name"
            value={renaming?.name ?? ""}
            onChange={(event) => renaming && setRenaming({ ...renaming, name: event.target.value })}
          />
          <DialogFooter>
            <Button variant="outline" onClick={() => setRenaming(null)}>
              Cancel
            </Button>
            <Button
              disabled={!renaming?.name.trim() || renaming.name.trim() === renaming.layout.name}
              onClick={() => {
                if (renaming) saved.rename(renaming.layout.id, renaming.name);
                setRenaming(null);
              }}
            >
              Rename
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(open) => !open && setDeleting(null)}
        title="Delete Layout"
        description={`Are you sure you want to delete the layout ${quoted(deleting?.name ?? "")}? This action cannot be undone.`}
        confirmText="Delete"
        onConfirm={() => deleting && saved.remove(deleting.id)}
      />
    </>
  );
}
