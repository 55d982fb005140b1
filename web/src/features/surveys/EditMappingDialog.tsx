import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Label } from "@/components/ui/label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { activeTechSurveys } from "./AddMappingDialog";
import { surveyService } from "./surveyService";
import type { GraphBoard, GraphTemplate } from "./TriggerDiagram";
import type { SurveyTemplate } from "./surveyTypes";

export interface MappingTarget {
  template: GraphTemplate;
  status: string;
  board: GraphBoard;
}

interface EditMappingDialogProps {
  target: MappingTarget | null;
  onClose: () => void;
  onChanged: () => void;
}

export function EditMappingDialog({ target, onClose, onChanged }: EditMappingDialogProps) {
  const [surveys, setSurveys] = useState<SurveyTemplate[]>([]);
  const [surveyId, setSurveyId] = useState("");
  const [confirming, setConfirming] = useState(false);

  useEffect(() => {
    if (!target) return;
    let live = true;
    setSurveyId(String(target.template.id));
    surveyService
      .getSurveys()
      .then((all) => live && setSurveys(activeTechSurveys(all)))
      .catch((error: unknown) => {
        console.error("Failed to load tech surveys:", error);
        toast.error("Failed to load tech surveys");
      });
    return () => {
      live = false;
    };
  }, [target]);

  async function save() {
    if (!target) return;
    try {
      await surveyService.setTrigger(target.board.board_status_id, Number(surveyId));
      toast.success("Mapping updated");
      onClose();
      onChanged();
    } catch (error) {
      console.error("Failed to update mapping:", error);
      toast.error("Failed to update mapping");
    }
  }

  async function remove() {
    if (!target) return;
    try {
      await surveyService.deleteTrigger(target.board.trigger_id);
      toast.success("Mapping removed");
      setConfirming(false);
      onClose();
      onChanged();
    } catch (error) {
      console.error("Failed to delete mapping:", error);
      toast.error("Failed to delete mapping");
    }
  }

  return (
    <>
      <Dialog open={target !== null && !confirming} onOpenChange={(open) => !open && onClose()}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>
              Change Survey for {target?.board.name} / {target?.status}
            </DialogTitle>
            <DialogDescription>
              Change which tech survey fires when a ticket on <strong>{target?.board.name}</strong> reaches{" "}
              <strong>{target?.status}</strong>.
            </DialogDescription>
          </DialogHeader>
          <div className="grid gap-1">
            <Label htmlFor="mapping-change-survey">Tech Survey</Label>
            <Select value={surveyId || undefined} onValueChange={setSurveyId}>
              <SelectTrigger id="mapping-change-survey">
                <SelectValue />
              </SelectTrigger>
              <SelectContent>
                {surveys.map((survey) => (
                  <SelectItem key={survey.id} value={survey.id}>
                    {survey.name}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <p className="text-xs text-muted-foreground">
            Need to move this mapping to a different board or status? Delete this mapping and add a new one.
          </p>
          <DialogFooter>
            <Button variant="destructive" className="mr-auto" onClick={() => setConfirming(true)}>
              Delete
            </Button>
            <Button variant="outline" onClick={onClose}>
              Cancel
            </Button>
            <Button disabled={!target || surveyId === String(target.template.id)} onClick={() => void save()}>
              Save Changes
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
      <Dialog open={target !== null && confirming} onOpenChange={(open) => !open && setConfirming(false)}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>Remove Survey Mapping</DialogTitle>
            <DialogDescription>
              Are you sure you want to remove the mapping <strong>{target?.template.name}</strong> → <strong>{target?.status}</strong> →{" "}
              <strong>{target?.board.name}</strong>? This action cannot be undone.
            </DialogDescription>
          </DialogHeader>
          <DialogFooter>
            <Button variant="outline" onClick={() => setConfirming(false)}>
              Cancel
            </Button>
            <Button variant="destructive" onClick={() => void remove()}>
              Remove Mapping
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
    </>
  );
}
