import { useNavigate } from "@tanstack/react-router";
import { MessageSquareText, Plus } from "lucide-react";
import { Button } from "@/components/ui/button";

export function NoTicketSelected() {
  const navigate = useNavigate();
  return (
    <div className="flex flex-1 flex-col items-center justify-center gap-3 p-8 text-center">
      <MessageSquareText aria-hidden className="size-12 text-muted-foreground/60" />
      <h2 className="text-lg font-semibold">No Ticket Selected</h2>
      <p className="text-sm text-muted-foreground">
        Choose an existing ticket from the list or
        <br />
        start fresh with a new one
      </p>
      <Button onClick={() => void navigate({ to: "/dashboard/support" })}>
        <Plus aria-hidden /> New Request
      </Button>
    </div>
  );
}
