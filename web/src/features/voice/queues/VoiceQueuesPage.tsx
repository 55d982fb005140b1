import { useState } from "react";
import { toast } from "sonner";
import { Pencil, Plus, Trash2, Users } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import { useListScreen } from "@/components/data/useListScreen";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { voiceApi } from "../voiceApi";
import type { VoiceQueueRecord } from "./queueTypes";
import { ConfirmDeleteDialog } from "../shared/ConfirmDeleteDialog";
import { failureMessage } from "../shared/formats";
import { ListCard } from "../shared/ListCard";
import { type DefaultSort, listPaging, tablePaging } from "../shared/paging";
import { ResponsiveScreen } from "../shared/ResponsiveScreen";
import { useDeletion } from "../shared/useDeletion";
import { IconAction, RowActions } from "../shared/RowActions";
import { ScreenAction } from "../shared/ScreenAction";
import { ToneBadge } from "../shared/ToneBadge";
import { firstFilled, queryText } from "../shared/queryText";
import { ManageQueueAgentsDialog } from "./ManageQueueAgentsDialog";
import { QueueFormDialog, type QueueFormTarget } from "./QueueFormDialog";
import { newQueueForm, queueFormFromRecord, STRATEGY_LABELS, strategyLabel } from "./queueForm";

const DEFAULT_SORT: DefaultSort = ["name", "asc"];

const fetchQueuesPage = (query: TableQuery) =>
  voiceApi.getQueuesV2(
    queryText({
      ...tablePaging(query, DEFAULT_SORT),
      search: firstFilled(query.name, query.display_name),
      routing_strategy: query.strategy,
    }),
  );

const fetchQueuesList = (list: ListQuery) => voiceApi.getQueuesV2(queryText(listPaging(list, DEFAULT_SORT)));

export function VoiceQueuesPage() {
  const narrow = useIsNarrow(900);
  const { refresh, reload: bump, listPage, setListPage } = useListScreen();
  const [selected, setSelected] = useState<string | undefined>();
  const [form, setForm] = useState<QueueFormTarget | null>(null);
  const [managed, setManaged] = useState<VoiceQueueRecord | null>(null);
  const deletion = useDeletion("Queue", (queue: VoiceQueueRecord) => voiceApi.deleteQueueV2(queue.name), bump);

  const openNew = () => setForm({ mode: "create", values: newQueueForm() });
  const openEdit = async (queue: VoiceQueueRecord) => {
    setSelected(queue.name);
    try {
      const stored = await voiceApi.getQueueV2(queue.name);
      setForm({ mode: "update", name: queue.name, values: queueFormFromRecord(stored) });
    } catch (error) {
      toast.error(`Failed to load queue details: ${failureMessage(error)}`);
    }
  };
  const manage = (queue: VoiceQueueRecord) => {
    setSelected(queue.name);
    setManaged(queue);
  };
  const markForDeletion = (queue: VoiceQueueRecord) => {
    setSelected(queue.name);
    deletion.mark(queue);
  };

  const actions = (queue: VoiceQueueRecord) => (
    <RowActions>
      <IconAction label="Manage Agents" onClick={() => manage(queue)}>
        <Users aria-hidden />
      </IconAction>
      <IconAction label="Edit Queue" onClick={() => void openEdit(queue)}>
        <Pencil aria-hidden />
      </IconAction>
      <IconAction label={`Delete ${queue.display_name} queue`} onClick={() => markForDeletion(queue)}>
        <Trash2 aria-hidden />
      </IconAction>
    </RowActions>
  );

  const columns: TableColumn<VoiceQueueRecord>[] = [
    { key: "name", header: "Name", width: "16%", sortable: true, filterable: true },
    { key: "display_name", header: "Display Name", width: "18%", sortable: true, filterable: true },
    {
      key: "strategy",
      header: "Strategy",
      width: "12%",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: Object.entries(STRATEGY_LABELS).map(([value, label]) => ({ value, label })),
      render: (queue) => <ToneBadge>{strategyLabel(queue.strategy)}</ToneBadge>,
    },
    { key: "max_wait_time", header: "Max Wait", width: "8%", sortable: true, render: (queue) => `${queue.max_wait_time ?? "N/A"}s` },
    { key: "max_size", header: "Max Size", width: "7%", sortable: true },
    {
      key: "priority",
      header: "Priority",
      width: "7%",
      sortable: true,
      render: (queue) => <ToneBadge variant="muted">{queue.priority}</ToneBadge>,
    },
    { key: "is_formal", header: "Formal", width: "7%", sortable: true, render: (queue) => (queue.is_formal ? "Yes" : "No") },
    { key: "actions", header: "Actions", width: "15%", render: actions },
  ];

  return (
    <ResponsiveScreen
      narrow={narrow}
      title="Queues"
      action={<ScreenAction icon={Plus} text="New" onClick={openNew} />}
      list={
        <GenericListView
          refreshTrigger={refresh}
          fetchItems={fetchQueuesList}
          keyField="name"
          currentPage={listPage}
          onPageChange={setListPage}
          selectedItemId={selected}
          title="Queues"
          renderItem={(queue) => (
            <ListCard name={queue.name} actions={actions(queue)}>
              <p>{queue.display_name}</p>
              <div className="flex flex-wrap gap-1">
                <ToneBadge>{strategyLabel(queue.strategy)}</ToneBadge>
                <ToneBadge variant="muted">Priority: {queue.priority}</ToneBadge>
                <ToneBadge>{queue.is_formal ? "Formal" : "Informal"}</ToneBadge>
              </div>
              <p className="text-muted-foreground">
                Max Wait: {queue.max_wait_time ?? "N/A"}s • Max Size: {queue.max_size}
              </p>
            </ListCard>
          )}
        />
      }
      table={
        <GenericTableView
          title="Queues"
          columns={columns}
          fetchItems={fetchQueuesPage}
          keyField="name"
          defaultSortKey="name"
          defaultSortOrder="asc"
          refreshTrigger={refresh}
          selectedItemId={selected}
          onItemSelect={(queue) => void openEdit(queue)}
          headerActionsPosition="right"
          headerActions={<ScreenAction icon={Plus} text="New Queue" onClick={openNew} />}
        />
      }
    >
      <QueueFormDialog target={form} onClose={() => setForm(null)} onSaved={bump} />
      <ManageQueueAgentsDialog queue={managed} onClose={() => setManaged(null)} />
      <ConfirmDeleteDialog {...deletion.dialog}>
        This will permanently delete the queue "{deletion.deleting?.name}". This action cannot be undone.
      </ConfirmDeleteDialog>
    </ResponsiveScreen>
  );
}
