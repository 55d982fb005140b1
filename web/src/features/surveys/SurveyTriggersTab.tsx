import { useCallback, useEffect, useState } from "react";
import { Plus } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Spinner } from "@/components/ui/spinner";
import { AddMappingDialog } from "./AddMappingDialog";
import { EditMappingDialog, type MappingTarget } from "./EditMappingDialog";
import { surveyService } from "./surveyService";
import { TriggerDiagram, type GraphTemplate } from "./TriggerDiagram";

/** Mapped templates first, then the others, each group by name. */
export function orderedTemplates(templates: GraphTemplate[]): GraphTemplate[] {
  const byName = (a: GraphTemplate, b: GraphTemplate) => a.name.localeCompare(b.name);
  const mapped = templates.filter((template) => template.status_groups.length > 0).sort(byName);
  const unmapped = templates.filter((template) => template.status_groups.length === 0).sort(byName);
  return [...mapped, ...unmapped];
}

export function SurveyTriggersTab() {
  const [templates, setTemplates] = useState<GraphTemplate[] | null>(null);
  const [adding, setAdding] = useState(false);
  const [editing, setEditing] = useState<MappingTarget | null>(null);

  const load = useCallback(async () => {
    try {
      setTemplates(orderedTemplates((await surveyService.getTriggerGraph()).templates));
    } catch (error) {
      console.error("Failed to load survey triggers:", error);
      toast.error("Failed to load survey triggers");
      setTemplates([]);
    }
  }, []);

  useEffect(() => {
    void load();
  }, [load]);

  return (
    <div className="grid gap-4">
      <div className="flex flex-wrap items-start justify-between gap-2">
        <div>
          <h2 className="text-lg font-semibold">Survey Triggers</h2>
          <p className="text-sm text-muted-foreground">
            Tech surveys map to board statuses; transitioning a ticket into a mapped status notifies the ticket owner.
          </p>
        </div>
        <Button onClick={() => setAdding(true)}>
          <Plus /> Add Mapping
        </Button>
      </div>
      {templates === null ? (
        <p className="flex items-center gap-2 text-sm text-muted-foreground">
          <Spinner className="size-4" /> Loading survey triggers…
        </p>
      ) : templates.length === 0 ? (
        <p className="text-sm text-muted-foreground">
          No tech survey templates exist yet. Create one in the Templates tab first, then come back here to map it to board statuses.
        </p>
      ) : (
        templates.map((template) =>
          template.status_groups.length === 0 ? (
            <div key={String(template.id)} className="rounded-lg border p-3 text-sm">
              <span className="font-medium">{template.name}</span> <span className="text-muted-foreground">No mappings yet</span>
            </div>
          ) : (
            <TriggerDiagram
              key={String(template.id)}
              template={template}
              onEdit={(board, status) => setEditing({ template, status, board })}
            />
          ),
        )
      )}
      <AddMappingDialog open={adding} onOpenChange={setAdding} onSaved={() => void load()} />
      <EditMappingDialog target={editing} onClose={() => setEditing(null)} onChanged={() => void load()} />
    </div>
  );
}
