import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Pencil, Plus, Star, Trash2 } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import { useListScreen } from "@/components/data/useListScreen";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { cn } from "@/lib/utils";
import { voiceApi } from "../voiceApi";
import type { WorkflowV2Record } from "./workflowTypes";
import { ConfirmDeleteDialog } from "../shared/ConfirmDeleteDialog";
import { failureMessage, localDateTime } from "../shared/formats";
import { firstFilled, queryText } from "../shared/queryText";
import { type DefaultSort, listPaging, tablePaging } from "../shared/paging";
import { ResponsiveScreen } from "../shared/ResponsiveScreen";
import { useDeletion } from "../shared/useDeletion";
import { IconAction, RowActions } from "../shared/RowActions";
import { ScreenAction } from "../shared/ScreenAction";
import { NEW_WORKFLOW_FORM, WorkflowDialog, type WorkflowForm } from "./WorkflowDialog";
import { definitionState, workflowSaveRefusal } from "./workflowRules";

const DEFAULT_SORT: DefaultSort = ["updated_at", "desc"];

const fetchTable = (query: TableQuery) =>
  voiceApi.getWorkflowsV2(
    queryText({
      ...tablePaging(query, DEFAULT_SORT),
      search: firstFilled(query.name, query.search),
    }),
  );
const fetchList = (list: ListQuery) => voiceApi.getWorkflowsV2(queryText(listPaging(list, DEFAULT_SORT)));

const formOf = (workflow: WorkflowV2Record): WorkflowForm => ({
  name: workflow.name,
  description: workflow.description ?? "",
  version: workflow.version === null || workflow.version === undefined ? "" : String(workflow.version),
  definition: JSON.stringify(workflow.definition ?? {}, null, 2),
  autoSync: Boolean(workflow.auto_sync_holidays),
});

export function WorkflowsV2Page() {
  const narrow = useIsNarrow(768);
  const [defaultName, setDefaultName] = useState<string | null>(null);
  const { refresh, reload, listPage, setListPage } = useListScreen();
  const [mode, setMode] = useState<"create" | "edit" | null>(null);
  const [editing, setEditing] = useState<WorkflowV2Record["id"] | undefined>();
  const [form, setForm] = useState<WorkflowForm>(NEW_WORKFLOW_FORM);
  const [saving, setSaving] = useState(false);
  const [syncing, setSyncing] = useState(false);
  const deletion = useDeletion("Workflow", (workflow: WorkflowV2Record) => voiceApi.deleteWorkflowV2(workflow.id), reload);

  useEffect(() => {
    voiceApi
      .getConfigV2("default_workflow")
      .then((answer) => setDefaultName(typeof answer?.value === "string" ? answer.value : null))
      .catch((error) => console.error("Failed to load default workflow:", error));
  }, []);

  const openNew = () => {
    setForm(NEW_WORKFLOW_FORM);
    setEditing(undefined);
    setMode("create");
  };
  const openEdit = async (workflow: WorkflowV2Record) => {
    setEditing(workflow.id);
    try {
      setForm(formOf(await voiceApi.getWorkflowV2(workflow.id)));
      setMode("edit");
    } catch (error) {
      toast.error(`Failed to load workflow: ${failureMessage(error)}`);
    }
  };
  const save = async () => {
    const refusal = workflowSaveRefusal(form.name, form.definition);
    if (refusal) {
      toast.error(refusal);
      return;
    }
    const body = {
      name: form.name,
      description: form.description,
      version: form.version,
      definition: definitionState(form.definition).definition,
      auto_sync_holidays: form.autoSync,
    };
    setSaving(true);
    try {
      if (mode === "create") await voiceApi.createWorkflowV2(body);
      else if (editing !== undefined) await voiceApi.updateWorkflowV2(editing, body);
      toast.success(mode === "create" ? "Workflow created successfully" : "Workflow updated successfully");
      setMode(null);
      reload();
    } catch (error) {
      toast.error(`${mode === "create" ? "Failed to create workflow" : "Failed to update workflow"}: ${failureMessage(error)}`);
    } finally {
      setSaving(false);
    }
  };
  const sync = async () => {
    if (editing === undefined) return;
    setSyncing(true);
    try {
      const answer = await voiceApi.syncWorkflowV2Holidays(editing);
      if (answer.success) {
        toast.success(answer.message);
        const fresh = await voiceApi.getWorkflowV2(editing);
        setForm((current) => ({ ...current, definition: JSON.stringify(fresh.definition ?? {}, null, 2) }));
        reload();
      } else toast.error(answer.message || "Failed to sync holidays");
    } catch (error) {
      toast.error(`Failed to sync holidays: ${failureMessage(error)}`);
    } finally {
      setSyncing(false);
    }
  };
  const makeDefault = async (workflow: WorkflowV2Record) => {
    try {
      const answer = await voiceApi.setDefaultWorkflowV2(workflow.id);
      setDefaultName(workflow.name);
      toast.success(answer?.message || `Set '${workflow.name}' as default workflow`);
    } catch (error) {
      toast.error(`Failed to set default workflow: ${failureMessage(error)}`);
    }
  };

  const isDefault = (workflow: WorkflowV2Record) => workflow.name === defaultName;
  const star = (workflow: WorkflowV2Record) => (
    <Button
      size="icon"
      variant="ghost"
      title={isDefault(workflow) ? "Default workflow" : "Set as default"}
      aria-label={isDefault(workflow) ? "Default workflow" : "Set as default"}
      aria-pressed={isDefault(workflow)}
      onClick={(event) => {
        event.stopPropagation();
        if (!isDefault(workflow)) void makeDefault(workflow);
      }}
    >
      <Star className={cn(isDefault(workflow) && "fill-yellow-400 text-yellow-400")} aria-hidden />
    </Button>
  );
  const actions = (workflow: WorkflowV2Record) => (
    <RowActions>
      <IconAction label="Edit Workflow" onClick={() => void openEdit(workflow)}>
        <Pencil aria-hidden />
      </IconAction>
      <IconAction
        label={isDefault(workflow) ? "Cannot delete default workflow" : `Delete ${workflow.name} Workflow`}
        disabled={isDefault(workflow)}
        onClick={() => deletion.mark(workflow)}
      >
        <Trash2 aria-hidden />
      </IconAction>
    </RowActions>
  );

  const columns: TableColumn<WorkflowV2Record>[] = [
    { key: "name", header: "Name", width: "20%", sortable: true, filterable: true },
    { key: "description", header: "Description", width: "32%", render: (w) => w.description || "N/A" },
    {
      key: "version",
      header: "Version",
      width: "8%",
      render: (w) => (w.version === null || w.version === undefined || w.version === "" ? "N/A" : String(w.version)),
    },
    { key: "updated_at", header: "Last Updated", width: "19%", sortable: true, render: (w) => localDateTime(w.updated_at as string) },
    { key: "default", header: "Default", width: "7%", render: star },
    { key: "actions", header: "Actions", width: "14%", render: actions },
  ];

  return (
    <ResponsiveScreen
      narrow={narrow}
      title="Workflows"
      action={<ScreenAction icon={Plus} text="New" onClick={openNew} />}
      list={
        <GenericListView
          refreshTrigger={refresh}
          fetchItems={fetchList}
          keyField="id"
          currentPage={listPage}
          onPageChange={setListPage}
          selectedItemId={editing}
          onItemSelect={openEdit}
          title="Workflows"
          renderItem={(workflow) => (
            <div className="flex items-start justify-between gap-2 border-b p-3 text-sm">
              <div className="space-y-0.5">
                <p className="flex items-center gap-1 font-medium">
                  {isDefault(workflow) && <Star className="size-4 fill-yellow-400 text-yellow-400" aria-hidden />}
                  {workflow.name} <span className="text-muted-foreground">v{workflow.version}</span>
                </p>
                <p>{workflow.description}</p>
                <p className="text-muted-foreground">Updated: {localDateTime(workflow.updated_at as string)}</p>
              </div>
              <div className="flex">
                {star(workflow)}
                {actions(workflow)}
              </div>
            </div>
          )}
        />
      }
      table={
        <GenericTableView
          title="Workflows"
          columns={columns}
          fetchItems={fetchTable}
          keyField="id"
          defaultSortKey="updated_at"
          defaultSortOrder="desc"
          refreshTrigger={refresh}
          selectedItemId={editing}
          onItemSelect={(workflow) => void openEdit(workflow)}
          onSortChange={reload}
          headerActionsPosition="right"
          headerActions={<ScreenAction icon={Plus} text="New Workflow" onClick={openNew} />}
        />
      }
    >
      <WorkflowDialog
        mode={mode}
        form={form}
        onChange={(changes) => setForm((current) => ({ ...current, ...changes }))}
        onClose={() => setMode(null)}
        onSave={() => void save()}
        saving={saving}
        onSync={() => void sync()}
        syncing={syncing}
      />
      <ConfirmDeleteDialog {...deletion.dialog}>
        This will permanently delete the workflow "{deletion.deleting?.name}". This action cannot be undone.
      </ConfirmDeleteDialog>
    </ResponsiveScreen>
  );
}
