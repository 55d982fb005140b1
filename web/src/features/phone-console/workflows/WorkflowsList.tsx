import { useCallback, type ReactNode } from "react";
import { Trash2 } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { ADMIN_ROLES, hasRole } from "@/lib/session/types";
import { replyText } from "@/lib/api/replyText";
import { voiceApi, type WorkflowRecord } from "@/features/voice";
import { ConfirmDialog } from "../shared/ConfirmDialog";
import { DateOverTime, localDate } from "../shared/dates";
import { NarrowToolbar } from "../shared/NarrowToolbar";
import { pagedEntries, queryText } from "../shared/queryText";
import { softPage } from "../shared/softPage";
import { useConsoleDeletion } from "../shared/useConsoleDeletion";
import { useConsoleList } from "../shared/useConsoleList";
import { useConsoleNarrow } from "../shared/useConsoleNarrow";

const fetchWorkflows = (q: string) => softPage(() => voiceApi.getWorkflows(q), "Failed to fetch workflows:");

const DefaultBadge = () => <Badge className="border-transparent bg-primary text-primary-foreground">Default</Badge>;

export function WorkflowsList({ onOpen, newButton }: { onOpen: (id: number | string) => void; newButton: ReactNode }) {
  const narrow = useConsoleNarrow();
  const role = useSessionSelector((auth) => auth.user?.role);
  const mayDelete = hasRole(role, ADMIN_ROLES);
  const { refresh, reload, listPage, setListPage, search, setSearch, settledSearch } = useConsoleList();
  const deletion = useConsoleDeletion({
    remove: (workflow: WorkflowRecord) => voiceApi.deleteWorkflow(workflow.id),
    doneText: (workflow) => `Workflow "${workflow.name}" deleted successfully`,
    failedText: (error) => replyText(error, "Failed to delete workflow", ["error"]),
    onDeleted: reload,
  });

  const fetchTable = useCallback(
    (query: TableQuery) =>
      fetchWorkflows(
        queryText(
          pagedEntries(
            { page: query.page, pageSize: query.page_size, sortBy: query.sort_by ?? "is_default", sortOrder: query.sort_order },
            query.search as string | undefined,
            query,
          ),
        ),
      ),
    [],
  );
  const fetchList = useCallback(
    ({ page, pageSize }: ListQuery) =>
      fetchWorkflows(queryText(pagedEntries({ page, pageSize, sortBy: "is_default", sortOrder: "desc" }, settledSearch))),
    [settledSearch],
  );

  const deleteButton = (workflow: WorkflowRecord) =>
    mayDelete && (
      <Button
        size="icon"
        variant="ghost"
        disabled={workflow.is_default}
        title={workflow.is_default ? "Cannot delete default workflow" : "Delete workflow"}
        aria-label={workflow.is_default ? "Cannot delete default workflow" : "Delete workflow"}
        onClick={(event) => {
          event.stopPropagation();
          deletion.ask(workflow);
        }}
      >
        <Trash2 aria-hidden />
      </Button>
    );

  const columns: TableColumn<WorkflowRecord>[] = [
    {
      key: "name",
      header: "Name",
      sortable: true,
      filterable: true,
      render: (workflow) => (
        <span className="flex items-center gap-2">
          {workflow.name} {workflow.is_default && <DefaultBadge />}
        </span>
      ),
    },
    { key: "created_at", header: "Created", sortable: true, render: (workflow) => <DateOverTime value={workflow.created_at as string} /> },
    {
      key: "updated_at",
      header: "Updated",
      sortable: true,
      render: (workflow) => (
        <DateOverTime
          value={workflow.updated_at as string}
          below={workflow.updated_at === workflow.created_at ? "Not modified" : undefined}
        />
      ),
    },
    { key: "actions", header: "Actions", render: deleteButton },
  ];

  return (
    <div className="flex h-full min-h-0 flex-col gap-2">
      {narrow ? (
        <>
          <div className="flex items-center justify-between">
            <h2 className="text-lg font-semibold">Workflows</h2>
            {newButton}
          </div>
          <NarrowToolbar placeholder="Search workflows..." search={search} onSearch={setSearch} />
          <GenericListView
            fetchItems={fetchList}
            query={settledSearch}
            refreshTrigger={refresh}
            keyField="id"
            currentPage={listPage}
            onPageChange={setListPage}
            onItemSelect={(workflow) => onOpen(workflow.id)}
            noItemsMessage="No workflows found."
            isLoadingMessage="Loading workflows..."
            title="Workflows"
            renderItem={(workflow) => (
              <div className="flex items-center justify-between gap-2 border-b p-3 text-sm">
                <div>
                  <p className="flex items-center gap-2 font-medium">
                    {workflow.name} {workflow.is_default && <DefaultBadge />}
                  </p>
                  <p className="text-muted-foreground">Created: {localDate(workflow.created_at as string)}</p>
                  {workflow.updated_at !== workflow.created_at && (
                    <p className="text-muted-foreground">Updated: {localDate(workflow.updated_at as string)}</p>
                  )}
                </div>
                {deleteButton(workflow)}
              </div>
            )}
          />
        </>
      ) : (
        <GenericTableView
          title="Workflows"
          columns={columns}
          fetchItems={fetchTable}
          keyField="id"
          defaultSortKey="is_default"
          defaultSortOrder="desc"
          refreshTrigger={refresh}
          onItemSelect={(workflow) => onOpen(workflow.id)}
          headerActionsPosition="right"
          headerActions={newButton}
        />
      )}
      <ConfirmDialog
        {...deletion.dialog}
        title="Delete Workflow"
        text={`Are you sure you want to delete "${deletion.deleting?.name}"? This action cannot be undone.`}
      />
    </div>
  );
}
