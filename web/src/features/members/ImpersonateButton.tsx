import { useState } from "react";
import { AlertTriangle, UserCog } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { storeImpersonationTokens } from "@/lib/session/impersonation";
import { setImpersonationBearer } from "@/lib/api/impersonationHeader";
import { pageNavigation } from "@/lib/navigation";
import { storageKeys } from "@/lib/storageKeys";
import { memberApi } from "./memberApi";
import type { ImpersonationTarget } from "./types";

const NOTES = [
  "You will be acting as this user",
  "All actions will be tracked and audited",
  "Use this feature responsibly",
  "Remember to exit impersonation when done",
];

const targetName = (user: ImpersonationTarget) => (user.first_name && user.last_name ? `${user.first_name} ${user.last_name}` : user.email);

/** Impersonate a user after a confirmation; the page decides who may see it. */
export function ImpersonateButton({
  user,
  onImpersonated,
  alreadyImpersonated,
}: {
  user: ImpersonationTarget;
  onImpersonated: () => void;
  alreadyImpersonated: boolean;
}) {
  const [open, setOpen] = useState(false);
  const [running, setRunning] = useState(false);

  const impersonate = async () => {
    setRunning(true);
    try {
      const answer = await memberApi.impersonate(user.uuid);
      if (!answer.success || !answer.access) return;
      await storeImpersonationTokens(answer.access, answer.refresh);
      localStorage.setItem(storageKeys.impersonationStartPath, window.location.pathname);
      setImpersonationBearer(answer.access);
      toast.success("Successfully impersonated user");
      setOpen(false);
      onImpersonated();
      pageNavigation.load("/dashboard/support");
    } catch (error) {
      console.error("Error impersonating user:", error);
      toast.error("Failed to impersonate user");
    } finally {
      setRunning(false);
    }
  };

  return (
    <>
      <Button
        size="icon"
        variant="ghost"
        title={alreadyImpersonated ? "Cannot impersonate while already impersonating" : "Impersonate user"}
        aria-label="Impersonate user"
        disabled={alreadyImpersonated}
        onClick={(event) => {
          event.stopPropagation();
          setOpen(true);
        }}
      >
        <UserCog />
      </Button>
      <Dialog open={open} onOpenChange={setOpen}>
        <DialogContent onClick={(event) => event.stopPropagation()}>
          <DialogHeader>
            <DialogTitle className="flex items-center gap-2">
              <AlertTriangle className="size-5 text-yellow-600" aria-hidden />
              Confirm User Impersonation
            </DialogTitle>
            <DialogDescription>
              {`You are about to impersonate ${targetName(user)}. This will give you access to their account and permissions. All actions will be logged.`}
            </DialogDescription>
          </DialogHeader>
          <div className="rounded-md border border-yellow-400 bg-yellow-50 p-3 text-sm text-yellow-900 dark:bg-yellow-950 dark:text-yellow-100">
            <p className="font-medium">Please note:</p>
            <ul className="list-disc pl-5">
              {NOTES.map((note) => (
                <li key={note}>{note}</li>
              ))}
            </ul>
          </div>
          <DialogFooter>
            <Button variant="outline" onClick={() => setOpen(false)}>
              Cancel
            </Button>
            <Button disabled={running} onClick={() => void impersonate()}>
              {running ? "Impersonating..." : "Yes, Impersonate User"}
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
    </>
  );
}
