import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import type { StartChatFlow } from "./useStartChat";

export function ExistingChatsDialog({ flow }: { flow: StartChatFlow }) {
  return (
    <Dialog open={flow.openChats !== null} onOpenChange={(open) => !open && flow.cancel()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Existing Open Chats</DialogTitle>
          <DialogDescription>
            You have existing open chats. Would you like to close them and start a new one, or would you prefer to view your existing chat?
          </DialogDescription>
        </DialogHeader>
        <DialogFooter className="flex-wrap">
          <Button variant="outline" onClick={flow.cancel}>
            Cancel
          </Button>
          <Button variant="secondary" onClick={flow.viewExisting}>
            View Existing Chat
          </Button>
          <Button onClick={flow.closeAndStart} disabled={flow.starting}>
            Close Existing & Create New
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
