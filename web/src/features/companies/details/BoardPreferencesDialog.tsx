import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import type { AvailableBoard, BoardPreference } from "../api/companyTypes";
import { BoardFields } from "../boards/BoardFields";
import { LoadingBlock } from "../people/tableParts";
import { preferenceBody, saveBoardPreference } from "../boards/saveBoardPreference";

interface Props {
  companyId: number;
  companyName: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  preference: BoardPreference | null;
  boards: AvailableBoard[];
  loading: boolean;
  canSave: boolean;
  /** Told the id the saved preference has, before the preferences load again. */
  onSaved: (preferenceId: number | null) => void;
}

/** The default and visible boards of one company. */
export function BoardPreferencesDialog(props: Props) {
  return (
    <Dialog open={props.open} onOpenChange={props.onOpenChange}>
      <DialogContent className="max-w-lg">
        <DialogHeader>
          <DialogTitle>Board Preferences - {props.companyName}</DialogTitle>
          <DialogDescription>Configure default board and visible boards for this company</DialogDescription>
        </DialogHeader>
        <PreferenceForm {...props} />
      </DialogContent>
    </Dialog>
  );
}

// Mounted on each opening, so it starts from the loaded preference every time.
function PreferenceForm({ companyId, preference, boards, loading, canSave, onOpenChange, onSaved }: Props) {
  const [defaultBoard, setDefaultBoard] = useState(preference?.default_board != null ? String(preference.default_board) : "none");
  const [visibleBoards, setVisibleBoards] = useState<number[]>(preference?.visible_boards ?? []);
  const [saving, setSaving] = useState(false);

  const save = async () => {
    if (!canSave) return;
    setSaving(true);
    try {
      const id = await saveBoardPreference(companyId, preference?.id ?? null, preferenceBody(defaultBoard, visibleBoards));
      toast.success("Board preferences saved successfully");
      onSaved(id);
      onOpenChange(false);
    } catch {
      toast.error("Failed to save board preferences");
    } finally {
      setSaving(false);
    }
  };

  return (
    <>
      {loading ? (
        <LoadingBlock />
      ) : (
        <BoardFields
          boards={boards}
          defaultBoard={defaultBoard}
          visibleBoards={visibleBoards}
          onDefaultBoardChange={setDefaultBoard}
          onVisibleBoardsChange={setVisibleBoards}
        />
      )}
      <DialogFooter>
        <Button variant="outline" onClick={() => onOpenChange(false)}>
          Cancel
        </Button>
        <Button disabled={saving || loading} onClick={() => void save()}>
          {saving ? "Saving..." : "Save Preferences"}
        </Button>
      </DialogFooter>
    </>
  );
}
