import { CircleStop } from "lucide-react";
import { Button } from "@/components/ui/button";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";

export function EndChatButton({ onConfirm, showText }: { onConfirm: () => void; showText: boolean }) {
  return (
    <ConfirmDialog
      title="End Chat"
      description="Are you sure you want to end this chat? You will not be able to send any new messages."
      confirmText="End Chat"
      onConfirm={onConfirm}
      trigger={
        <Button size="sm" variant="outline" title="End chat" aria-label="End Chat">
          <CircleStop aria-hidden />
          {showText && "End Chat"}
        </Button>
      }
    />
  );
}
