import { useState } from "react";
import { Phone, PhoneOff, X } from "lucide-react";
import { toast } from "sonner";
import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { cn } from "@/lib/utils";
import { formatPhone } from "@/lib/phoneNumber";
import { readActiveCallbacks, writeActiveCallbacks, type ActiveCallback } from "@/lib/activeCallbacks";
import { ticketApi } from "@/features/tickets";
import { stateCounts } from "./trackerPass";
import { useActiveCallbacks } from "./useActiveCallbacks";

const LOOKS = {
  active: { badge: null, tint: "", action: "End callback" },
  disconnected: { badge: "Disconnected", tint: "bg-red-50 dark:bg-red-950/40", action: "Remove disconnected call" },
  transferred: { badge: "Transferred", tint: "bg-blue-50 dark:bg-blue-950/40", action: "Remove transferred call" },
  answered: { badge: "Answered", tint: "bg-green-50 dark:bg-green-950/40", action: "Remove answered call" },
} as const;

function confirmText(callback: ActiveCallback) {
  const id = callback.ticket_id;
  switch (callback.state) {
    case "disconnected":
      return {
        title: "Remove Disconnected Call",
        text: `This call for ticket #${id} is disconnected. Would you like to remove it?`,
        confirm: "Remove",
      };
    case "transferred":
      return {
        title: "Remove Transferred Call",
        text: `This call for ticket #${id} has been transferred. Would you like to remove it?`,
        confirm: "Remove",
      };
    case "answered":
      return {
        title: "Remove Answered Call",
        text: `This call for ticket #${id} has been answered. Would you like to remove it?`,
        confirm: "Remove",
      };
    default:
      return { title: "End Call Me", text: `Are you sure you want to end the callback for ticket #${id}?`, confirm: "End Call" };
  }
}

function EndCallbackDialog({ callback, onClose }: { callback: ActiveCallback; onClose: () => void }) {
  const [working, setWorking] = useState(false);
  const { title, text, confirm } = confirmText(callback);
  const end = async () => {
    setWorking(true);
    try {
      await ticketApi.endCallback(callback.call_id);
      writeActiveCallbacks(readActiveCallbacks().filter((entry) => entry.call_id !== callback.call_id));
      toast.success("Callback removed successfully");
      onClose();
    } catch {
      toast.error("Failed to remove callback");
    } finally {
      setWorking(false);
    }
  };
  return (
    <AlertDialog open onOpenChange={(open) => !open && onClose()}>
      <AlertDialogContent>
        <AlertDialogTitle className="text-lg font-semibold">{title}</AlertDialogTitle>
        <AlertDialogDescription className="text-sm text-muted-foreground">{text}</AlertDialogDescription>
        <div className="flex justify-end gap-2">
          <AlertDialogCancel disabled={working}>Cancel</AlertDialogCancel>
          <Button variant="destructive" disabled={working} onClick={() => void end()}>
            {working ? "Processing..." : confirm}
          </Button>
        </div>
      </AlertDialogContent>
    </AlertDialog>
  );
}

/** The header's watch over requested callbacks; hidden while there are none. */
export function ActiveCallMeTracker() {
  const list = useActiveCallbacks();
  const [ending, setEnding] = useState<ActiveCallback | null>(null);
  if (list.length === 0) return null;
  const allActive = list.every((callback) => (callback.state ?? "active") === "active");
  return (
    <>
      <Popover>
        <PopoverTrigger asChild>
          <Button
            size="sm"
            variant="outline"
            data-testid="active-call-me"
            className={cn(allActive ? "border-amber-300 bg-amber-50 text-amber-800" : "border-red-300 bg-red-50 text-red-800")}
          >
            <Phone aria-hidden />
            {`${list.length} active call me${stateCounts(list)}`}
          </Button>
        </PopoverTrigger>
        <PopoverContent align="end" className="w-80">
          <p className="px-1 pb-2 text-sm font-semibold">Active Call Me</p>
          <ul className="space-y-1">
            {list.map((callback) => {
              const looks = LOOKS[callback.state ?? "active"];
              return (
                <li
                  key={callback.call_id}
                  data-testid="call-me-row"
                  className={cn("flex items-start gap-2 rounded-md p-2 text-sm", looks.tint)}
                >
                  <div className="min-w-0 flex-1">
                    <div className="flex items-center gap-2">
                      <span className="font-medium">Ticket #{callback.ticket_id}</span>
                      {looks.badge && <Badge>{looks.badge}</Badge>}
                    </div>
                    <p className="truncate">{callback.ticket_summary}</p>
                    <p className="text-xs text-muted-foreground">Phone: {formatPhone(callback.phone_number)}</p>
                  </div>
                  <button
                    type="button"
                    title={looks.action}
                    aria-label={looks.action}
                    onClick={() => setEnding(callback)}
                    className="rounded p-1 hover:bg-accent"
                  >
                    {callback.state && callback.state !== "active" ? (
                      <X className="size-4" aria-hidden />
                    ) : (
                      <PhoneOff className="size-4" aria-hidden />
                    )}
                  </button>
                </li>
              );
            })}
          </ul>
        </PopoverContent>
      </Popover>
      {ending && <EndCallbackDialog callback={ending} onClose={() => setEnding(null)} />}
    </>
  );
}
