import { CircleStop } from "lucide-react";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
  AlertDialogTrigger,
} from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";

export function EndChatButton({ onConfirm, showText }: { onConfirm: () => void; showText: boolean }) {
  return (
    <AlertDialog>
      <AlertDialogTrigger asChild>
        <Button size="sm" variant="outline" title="End chat" aria-label="End Chat">
          <CircleStop aria-hidden />
          {showText && "End Chat"}
        </Button>
      </AlertDialogTrigger>
      <AlertDialogContent>
        <AlertDialogTitle className="font-semibold">End Chat</AlertDialogTitle>
        <AlertDialogDescription className="text-sm text-muted-foreground">
          Are you sure you want to end this chat? You will not be able to send any new messages.
        </AlertDialogDescription>
        <div className="flex justify-end gap-2">
          <AlertDialogCancel>Cancel</AlertDialogCancel>
          <AlertDialogAction onClick={onConfirm}>End Chat</AlertDialogAction>
        </div>
      </AlertDialogContent>
    </AlertDialog>
  );
}
