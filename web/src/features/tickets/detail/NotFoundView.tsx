import { FileQuestion } from "lucide-react";

export function NotFoundView({ ticketId }: { ticketId?: string }) {
  return (
    <div className="flex flex-1 flex-col items-center justify-center gap-2 p-8 text-center">
      <FileQuestion aria-hidden strokeWidth={1} className="size-20 text-muted-foreground" />
      <h2 className="text-lg font-semibold">Ticket Not Found</h2>
      <p className="text-sm text-muted-foreground">
        {ticketId ? `We couldn't find ticket #${ticketId}.` : "We couldn't find the requested ticket."}
      </p>
    </div>
  );
}
