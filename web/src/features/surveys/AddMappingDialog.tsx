import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Label } from "@/components/ui/label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { BoardSelect, type Board } from "@/components/BoardSelect";
import { surveyService, type BoardStatuses } from "./surveyService";
import type { SurveyTemplate } from "./surveyTypes";

export const activeTechSurveys = (surveys: SurveyTemplate[]) =>
  surveys.filter((survey) => survey.respondent_role === "tech" && survey.status === "active");

export function AddMappingDialog({
  open,
  onOpenChange,
  onSaved,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onSaved: () => void;
}) {
  const [surveys, setSurveys] = useState<SurveyTemplate[] | null>(null);
  const [boards, setBoards] = useState<Board[]>([]);
  const [statuses, setStatuses] = useState<BoardStatuses["statuses"] | null>(null);
  const [surveyId, setSurveyId] = useState("");
  const [boardId, setBoardId] = useState("");
  const [statusId, setStatusId] = useState("");

  useEffect(() => {
    if (!open) return;
    let live = true;
    setSurveys(null);
    setSurveyId("");
    setBoardId("");
    setStatusId("");
    Promise.all([surveyService.getSurveys(), surveyService.getBoards()])
      .then(([all, boardList]) => {
        if (!live) return;
        setSurveys(activeTechSurveys(all));
        setBoards(boardList);
      })
      .catch((error: unknown) => {
        console.error("Failed to load surveys and boards:", error);
        toast.error("Failed to load surveys and boards");
        if (live) setSurveys([]);
      });
    return () => {
      live = false;
    };
  }, [open]);

  useEffect(() => {
    if (!boardId) return;
    let live = true;
    setStatuses(null);
    surveyService
      .getTriggersByBoard(boardId)
      .then((answer) => live && setStatuses(answer.statuses))
      .catch((error: unknown) => {
        console.error("Failed to load statuses for that board:", error);
        toast.error("Failed to load statuses for that board");
        if (live) setStatuses([]);
      });
    return () => {
      live = false;
    };
  }, [boardId]);

  async function save() {
    try {
      await surveyService.setTrigger(Number(statusId), Number(surveyId));
      toast.success("Mapping created");
      onOpenChange(false);
      onSaved();
    } catch (error) {
      console.error("Failed to save mapping:", error);
      toast.error("Failed to save mapping");
    }
  }

  const statusPlaceholder = !boardId ? "Pick a board first" : statuses === null ? "Loading statuses…" : "Select a status";
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Add Mapping</DialogTitle>
          <DialogDescription className="sr-only">Choose a tech survey, a board and a status</DialogDescription>
        </DialogHeader>
        <div className="grid gap-1">
          <Label htmlFor="mapping-survey">Tech Survey</Label>
          <Select value={surveyId || undefined} onValueChange={setSurveyId} disabled={surveys === null}>
            <SelectTrigger id="mapping-survey">
              <SelectValue placeholder={surveys === null ? "Loading…" : "Select a tech survey"} />
            </SelectTrigger>
            <SelectContent>
              {(surveys ?? []).map((survey) => (
                <SelectItem key={survey.id} value={survey.id}>
                  {survey.name}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        <div className="grid gap-1">
          <Label htmlFor="mapping-board">Board</Label>
          <BoardSelect
            id="mapping-board"
            boards={boards}
            value={boardId || undefined}
            onChange={(value) => {
              setBoardId(value);
              setStatusId("");
            }}
            placeholder="Select a board"
          />
        </div>
        <div className="grid gap-1">
          <Label htmlFor="mapping-status">Status</Label>
          <Select value={statusId || undefined} onValueChange={setStatusId} disabled={!boardId || statuses === null}>
            <SelectTrigger id="mapping-status">
              <SelectValue placeholder={statusPlaceholder} />
            </SelectTrigger>
            <SelectContent>
              {(statuses ?? []).map((status) => (
                <SelectItem key={status.board_status_id} value={String(status.board_status_id)} disabled={status.trigger !== null}>
                  {status.name}
                  {status.trigger && ` — already mapped to ${status.trigger.survey_template_name}`}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Cancel
          </Button>
          <Button disabled={!surveyId || !boardId || !statusId} onClick={() => void save()}>
            Save
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
