import { useEffect, useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogTitle } from "@/components/ui/dialog";
import { isInsideHost } from "@/lib/host";
import { UpdateChecker, type StoreUpdate } from "./UpdateChecker";

const CHECK_AFTER_MS = 3000;

const storeName = (url: string) => {
  try {
    return new URL(url).hostname === "play.google.com" ? "Google Play Store" : "App Store";
  } catch {
    return "App Store";
  }
};

/** Phone hosts: asks the back end about a newer store version 3 s after start. */
export function useStoreUpdateCheck() {
  const [update, setUpdate] = useState<StoreUpdate | null>(null);
  useEffect(() => {
    if (!isInsideHost()) return;
    const timer = setTimeout(async () => {
      await UpdateChecker.initialize();
      if (!UpdateChecker.shouldCheckForUpdate()) return;
      const found = await UpdateChecker.checkForUpdate();
      if (!found?.updateAvailable) return;
      setUpdate(found);
      UpdateChecker.markUpdateChecked();
    }, CHECK_AFTER_MS);
    return () => clearTimeout(timer);
  }, []);
  return { update, dismiss: () => setUpdate(null) };
}

export function StoreUpdateDialog({ update, onClose }: { update: StoreUpdate; onClose: () => void }) {
  const store = storeName(update.storeUrl);
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-sm">
        <DialogTitle>Quorvelant Update</DialogTitle>
        <DialogDescription>
          Version {update.storeVersion} is now available in the {store}
        </DialogDescription>
        <div className="grid grid-cols-2 gap-2 text-center text-sm">
          <div className="rounded-md border p-2">
            <p className="text-muted-foreground">Your Version</p>
            <p className="font-semibold">{update.currentVersion}</p>
          </div>
          <div className="rounded-md border p-2">
            <p className="text-muted-foreground">Latest</p>
            <p className="font-semibold">{update.storeVersion}</p>
          </div>
        </div>
        <p className="text-xs text-muted-foreground">Update now for the latest improvements and fixes</p>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Not Now
          </Button>
          <Button
            onClick={() => {
              void UpdateChecker.openStore(update.storeUrl);
              onClose();
            }}
          >
            Open {store}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

/** The store-update prompt of the application root, shown only when there is something to show. */
export function StoreUpdatePrompt() {
  const { update, dismiss } = useStoreUpdateCheck();
  return update ? <StoreUpdateDialog update={update} onClose={dismiss} /> : null;
}
