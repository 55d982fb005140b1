import { useEffect, useState } from "react";
import { toast } from "sonner";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Spinner } from "@/components/ui/spinner";
import { cn } from "@/lib/utils";
import { sortRows } from "./boardSort";
import { chatQueueApi, type BoardMapping, type ChatQueue } from "./chatQueueApi";
import { failureText } from "./failureText";

const NONE = "none";

async function fetchBoards(query: TableQuery) {
  const boards = (await chatQueueApi.getBoardMappings()).boards ?? [];
  const rows = sortRows(boards, query.sort_by, query.sort_order);
  return { items: rows, total: rows.length, total_pages: 1 };
}

async function changeMapping(board: BoardMapping, choice: string, queues: ChatQueue[]) {
  if (choice === NONE) {
    if (board.mapping_id === null || board.mapping_id === undefined) return;
    await chatQueueApi.deleteBoardMapping(board.mapping_id);
    toast.success(`Removed queue mapping for "${board.board_name}"`);
    return;
  }
  const queue = queues.find((known) => String(known.id) === choice);
  await chatQueueApi.createBoardMapping(board.board_id, Number(choice));
  toast.success(`Mapped "${board.board_name}" to ${queue?.name ? `"${queue.name}"` : "queue"}`);
}

function QueueChoice({ board, queues, onChanged }: { board: BoardMapping; queues: ChatQueue[]; onChanged: () => void }) {
  const [updating, setUpdating] = useState(false);
  const mapped = board.queue_id !== null && board.queue_id !== undefined;
  const choose = async (choice: string) => {
    setUpdating(true);
    try {
      await changeMapping(board, choice, queues);
      onChanged();
    } catch (error) {
      console.error("Error updating the board mapping:", error);
      toast.error(failureText(error, "Failed to update mapping"));
    } finally {
      setUpdating(false);
    }
  };
  return (
    <span className="flex items-center gap-2">
      <select
        aria-label={`Chat queue for ${board.board_name}`}
        value={mapped ? String(board.queue_id) : ""}
        disabled={updating}
        onChange={(event) => void choose(event.target.value)}
        className={cn("h-8 rounded-md border bg-background px-2 text-sm", mapped && "font-medium text-green-700")}
      >
        <option value="" disabled>
          Select a queue
        </option>
        <option value={NONE}>None</option>
        {queues.map((queue) => (
          <option key={queue.id} value={String(queue.id)}>
            {queue.name}
          </option>
        ))}
      </select>
      {updating && (
        <span className="flex items-center gap-1 text-xs text-muted-foreground">
          <Spinner className="size-3" /> Updating...
        </span>
      )}
    </span>
  );
}

/** Which chat queue each PSA board's chats go to. */
export function BoardMappingsPage() {
  const [queues, setQueues] = useState<ChatQueue[]>([]);
  const [refresh, setRefresh] = useState(0);
  useEffect(() => {
    chatQueueApi
      .getChatQueues()
      .then((answer) => setQueues(answer.queues ?? []))
      .catch((error) => {
        console.error("Error loading chat queues:", error);
        toast.error("Failed to load chat queues");
      });
  }, []);
  const columns: TableColumn<BoardMapping>[] = [
    { key: "board_name", header: "Board Name", width: "50%", sortable: true },
    {
      key: "queue",
      header: "Chat Queue",
      width: "50%",
      render: (board) => <QueueChoice board={board} queues={queues} onChanged={() => setRefresh((count) => count + 1)} />,
    },
  ];
  return (
    <div className="flex h-full flex-col p-4">
      <GenericTableView<BoardMapping>
        title="Board Queue Mappings"
        columns={columns}
        fetchItems={fetchBoards}
        keyField="board_id"
        initialPageSize={100}
        itemsPerPageOptions={[50, 100, 200]}
        defaultSortKey="board_name"
        defaultSortOrder="asc"
        refreshTrigger={refresh}
      />
    </div>
  );
}
