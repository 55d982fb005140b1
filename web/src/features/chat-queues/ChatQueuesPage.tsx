import { useState } from "react";
import { Plus, Star } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { GenericListView } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn } from "@/components/data/tableTypes";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { chatQueueApi, type ChatQueue } from "./chatQueueApi";
import { DeleteQueueDialog } from "./DeleteQueueDialog";
import { DefaultStar, QueueActions, type QueueHandlers } from "./QueueActions";
import { QueueFormDialog } from "./QueueFormDialog";
import { QueueMembersDialog } from "./QueueMembersDialog";

async function fetchQueues() {
  const queues = (await chatQueueApi.getChatQueues()).queues ?? [];
  return { items: queues, total: queues.length, total_pages: 1 };
}

function columns(handlers: QueueHandlers): TableColumn<ChatQueue>[] {
  return [
    { key: "name", header: "Name", width: "15%" },
    { key: "description", header: "Description", width: "45%", render: (queue) => queue.description || "—" },
    { key: "is_default", header: "Default", width: "10%", render: (queue) => <DefaultStar queue={queue} onChanged={handlers.onChanged} /> },
    { key: "show_in_widget", header: "Widget", width: "10%", render: (queue) => (queue.show_in_widget ? "Yes" : "No") },
    { key: "actions", header: "Actions", width: "20%", render: (queue) => <QueueActions queue={queue} handlers={handlers} /> },
  ];
}

function CompactRow({ queue, handlers }: { queue: ChatQueue; handlers: QueueHandlers }) {
  return (
    <div className="flex items-start gap-2 p-3">
      <div className="flex min-w-0 flex-1 flex-col gap-1">
        <span className="flex items-center gap-2 font-medium">
          {queue.is_default && <Star aria-label="Default queue" className="size-4 fill-amber-400 text-amber-500" />}
          {queue.name}
          {queue.show_in_widget && <Badge className="text-[10px]">Widget</Badge>}
        </span>
        {queue.description && <span className="text-sm text-muted-foreground">{queue.description}</span>}
      </div>
      <QueueActions queue={queue} handlers={handlers} compact />
    </div>
  );
}

/** Chat queue administration: the queues, their default, widget offer and members. */
export function ChatQueuesPage() {
  const narrow = useIsNarrow(768);
  const [refresh, setRefresh] = useState(0);
  const [page, setPage] = useState(1);
  const [editing, setEditing] = useState<ChatQueue | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [deleting, setDeleting] = useState<ChatQueue | null>(null);
  const [membersOf, setMembersOf] = useState<ChatQueue | null>(null);
  const reload = () => setRefresh((count) => count + 1);

  const handlers: QueueHandlers = {
    onMembers: setMembersOf,
    onEdit: (queue) => {
      setEditing(queue);
      setFormOpen(true);
    },
    onDelete: setDeleting,
    onChanged: reload,
  };
  const create = () => {
    setEditing(null);
    setFormOpen(true);
  };

  return (
    <div className="flex h-full flex-col gap-4 p-4">
      {narrow ? (
        <>
          <div className="flex items-center justify-between">
            <h2 className="text-lg font-semibold">Chat Queues</h2>
            <Button size="sm" onClick={create}>
              <Plus aria-hidden /> New
            </Button>
          </div>
          <GenericListView<ChatQueue>
            refreshTrigger={refresh}
            fetchItems={fetchQueues}
            keyField="id"
            itemsPerPage={50}
            currentPage={page}
            onPageChange={setPage}
            title="Chat Queues"
            renderItem={(queue) => <CompactRow queue={queue} handlers={handlers} />}
          />
        </>
      ) : (
        <GenericTableView<ChatQueue>
          title="Chat Queues"
          columns={columns(handlers)}
          fetchItems={fetchQueues}
          keyField="id"
          refreshTrigger={refresh}
          headerActionsPosition="right"
          headerActions={
            <Button size="sm" onClick={create}>
              <Plus aria-hidden /> New Queue
            </Button>
          }
        />
      )}
      <QueueFormDialog open={formOpen} queue={editing} onOpenChange={setFormOpen} onSaved={reload} />
      <DeleteQueueDialog queue={deleting} onClose={() => setDeleting(null)} onDeleted={reload} />
      <QueueMembersDialog queue={membersOf} onClose={() => setMembersOf(null)} />
    </div>
  );
}
