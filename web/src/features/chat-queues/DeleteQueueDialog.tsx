import { toast } from "sonner";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
} from "@/components/ui/alert-dialog";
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
    <AlertDialog open={queue !== null} onOpenChange={(open) => !open && onClose()}>
      <AlertDialogContent>
        <AlertDialogTitle className="font-semibold">Delete Queue?</AlertDialogTitle>
        <AlertDialogDescription className="text-sm text-muted-foreground">
          This will permanently delete the queue "{queue?.name}". Existing chats in this queue will have their queue set to null. This
          action cannot be undone.
        </AlertDialogDescription>
        <div className="flex justify-end gap-2">
          <AlertDialogCancel>Cancel</AlertDialogCancel>
          <AlertDialogAction onClick={() => queue && void remove(queue)}>Delete</AlertDialogAction>
        </div>
      </AlertDialogContent>
    </AlertDialog>
  );
}
