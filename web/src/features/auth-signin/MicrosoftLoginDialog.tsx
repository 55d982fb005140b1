import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "@/components/ui/dialog";
import { dialog, isInsideHost } from "@/lib/host";
import { microsoftLoginDialog } from "./microsoftLoginDialogControl";

const PROCESSING_LIMIT_MS = 60_000;

// Inside the host the question is the host's own dialog; a page prompt may not be shown there.
const confirmQuestion = (question: string): Promise<boolean> =>
  isInsideHost() ? dialog.confirm(question).catch(() => false) : Promise.resolve(window.confirm(question));

/** Tells the user a Microsoft sign-in is being completed; mounted once at the application root. */
export function MicrosoftLoginDialog() {
  const [open, setOpen] = useState(false);
  const [processing, setProcessing] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const clearTimer = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
  };

  useEffect(
    () =>
      microsoftLoginDialog.attach((nextOpen, nextProcessing) => {
        clearTimer();
        setOpen(nextOpen);
        setProcessing(nextOpen && nextProcessing);
        if (nextOpen && nextProcessing) {
          timer.current = setTimeout(() => {
            setProcessing(false);
            toast.error("Authentication timeout", { description: "Processing took too long. You can now close this dialog." });
          }, PROCESSING_LIMIT_MS);
        }
      }),
    [],
  );
  useEffect(() => clearTimer, []);

  const close = () => {
    clearTimer();
    setOpen(false);
    setProcessing(false);
  };
  const askToCancel = async (question: string) => {
    if (!(await confirmQuestion(question))) return;
    close();
    toast.info("Authentication cancelled", { description: "You can try signing in again" });
  };
  const onOpenChange = (next: boolean) => {
    if (next) return;
    if (processing) void askToCancel("Authentication is still in progress. Are you sure you want to close this dialog?");
    else close();
  };

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className="max-w-sm">
        {processing ? (
          <>
            <DialogTitle>Processing Sign In</DialogTitle>
            <DialogDescription>Completing authentication...</DialogDescription>
            <p className="text-xs text-muted-foreground">Press Escape to cancel if stuck</p>
            <div className="flex justify-center gap-1" aria-hidden>
              {[0, 1, 2].map((dot) => (
                <span key={dot} className="size-2 animate-pulse rounded-full bg-primary" style={{ animationDelay: `${dot * 150}ms` }} />
              ))}
            </div>
            <Button
              variant="outline"
              onClick={() => void askToCancel("Authentication is still in progress. Are you sure you want to cancel?")}
            >
              Cancel Authentication
            </Button>
          </>
        ) : (
          <>
            <DialogTitle>Microsoft Sign In</DialogTitle>
            <DialogDescription>Complete sign-in in your browser</DialogDescription>
            <p className="text-sm">Time remaining: 5:00</p>
            <Button variant="outline" onClick={close}>
              Cancel
            </Button>
          </>
        )}
      </DialogContent>
    </Dialog>
  );
}
