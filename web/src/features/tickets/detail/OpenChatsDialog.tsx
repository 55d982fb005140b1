import { Button } from "@/components/ui/button";
import { openChatsText } from "@/features/chat";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";

interface Props {
  count: number;
  onCloseAndStart: () => void;
  onStay: () => void;
  onSeeExisting: () => void;
}

export function OpenChatsDialog({ count, onCloseAndStart, onStay, onSeeExisting }: Props) {
  return (
    <Dialog open onOpenChange={(open) => !open && onStay()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>You Have Open Chats</DialogTitle>
          <DialogDescription>{openChatsText(count)}</DialogDescription>
        </DialogHeader>
        <DialogFooter className="flex-wrap">
          <Button variant="outline" onClick={onSeeExisting}>
            See Existing Chats
          </Button>
          <Button variant="outline" onClick={onStay}>
            Stay on Ticket
          </Button>
          <Button onClick={onCloseAndStart}>Close Chats & Start New</Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
