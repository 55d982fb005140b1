import { toast } from "sonner";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";
import { chatQueueApi, type ChatQueue } from "./chatQueueApi";
import { failureText } from "./failureText";

export function DeleteQueueDialog({ queue, onClose, onDeleted }: { queue: ChatQueue | null; onClose: () => void; onDeleted: () => void }) {
  const remove = async (target: ChatQueue) => {
    try {
      await chatQueueApi.deleteChatQueue(target.id);
      toast.success("Queue deleted successfully");
      onDeleted();
    } catch (error) {
      console.error("Error deleting queue:", error);
      toast.error(failureText(error, "Failed to delete queue"));
    }
  };
  return (
    <ConfirmDialog
      open={queue !== null}
      onOpenChange={(open) => !open && onClose()}
      title="Delete Queue?"
      description={`This will permanently delete the queue "${queue?.name ?? ""}". Existing chats in this queue will have their queue set to null. This action cannot be undone.`}
      confirmText="Delete"
      onConfirm={() => queue && void remove(queue)}
    />
  );
}
