import { Pencil, Star, Trash2, Users } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Tooltip } from "@/components/ui/tooltip";
import { cn } from "@/lib/utils";
import { chatQueueApi, type ChatQueue } from "./chatQueueApi";
import { failureText } from "./failureText";

export interface QueueHandlers {
  onMembers: (queue: ChatQueue) => void;
  onEdit: (queue: ChatQueue) => void;
  onDelete: (queue: ChatQueue) => void;
  onChanged: () => void;
}

async function makeDefault(queue: ChatQueue, onChanged: () => void) {
  try {
    await chatQueueApi.updateChatQueue(queue.id, { is_default: true });
    toast.success(`"${queue.name}" is now the default queue`);
    onChanged();
  } catch (error) {
    console.error("Error setting the default queue:", error);
    toast.error(failureText(error, "Failed to set default queue"));
  }
}

export function DefaultStar({ queue, onChanged }: { queue: ChatQueue; onChanged: () => void }) {
  if (queue.is_default) {
    return (
      <Tooltip label="This is the default queue" side="top">
        <span aria-label="Default queue" className="inline-flex">
          <Star aria-hidden className="size-4 fill-amber-400 text-amber-500" />
        </span>
      </Tooltip>
    );
  }
  return (
    <Tooltip label="Set as default queue" side="top">
      <Button size="icon" variant="ghost" aria-label="Set as default queue" onClick={() => void makeDefault(queue, onChanged)}>
        <Star aria-hidden className="text-muted-foreground" />
      </Button>
    </Tooltip>
  );
}

export function QueueActions({ queue, handlers, compact }: { queue: ChatQueue; handlers: QueueHandlers; compact?: boolean }) {
  const deleteTip = queue.is_default
    ? compact
      ? "Cannot delete default queue"
      : "Cannot delete the default queue. Assign another queue as default first."
    : "Delete Queue";
  return (
    <div className="flex items-center gap-1">
      <Tooltip label="Manage Members" side="top">
        <Button size="icon" variant="ghost" aria-label="Manage Members" onClick={() => handlers.onMembers(queue)}>
          <Users aria-hidden />
        </Button>
      </Tooltip>
      <Tooltip label="Edit Queue" side="top">
        <Button size="icon" variant="ghost" aria-label="Edit Queue" onClick={() => handlers.onEdit(queue)}>
          <Pencil aria-hidden />
        </Button>
      </Tooltip>
      <Tooltip label={deleteTip} side="top">
        <span data-testid="delete-queue" className={cn("inline-flex", queue.is_default && "cursor-not-allowed")}>
          <Button
            size="icon"
            variant="ghost"
            aria-label="Delete Queue"
            disabled={queue.is_default}
            onClick={() => handlers.onDelete(queue)}
          >
            <Trash2 aria-hidden />
          </Button>
        </span>
      </Tooltip>
    </div>
  );
}
