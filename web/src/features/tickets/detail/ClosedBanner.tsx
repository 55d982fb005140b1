import { useNavigate } from "@tanstack/react-router";
import { Lock } from "lucide-react";
import { Button } from "@/components/ui/button";

export function ClosedBanner() {
  const navigate = useNavigate();
  const toSupport = () => void navigate({ to: "/dashboard/support" });
  return (
    <div className="flex items-center gap-3 border-t bg-muted/50 px-4 py-3 text-sm">
      <Lock aria-hidden className="size-4 text-muted-foreground" />
      <p className="flex-1">
        <span className="font-semibold">Ticket Closed</span> • Need further assistance? Start a{" "}
        <button type="button" className="text-primary underline-offset-2 hover:underline" onClick={toSupport}>
          new request
        </button>
        .
      </p>
      <Button size="sm" onClick={toSupport}>
        New Request
      </Button>
    </div>
  );
}
