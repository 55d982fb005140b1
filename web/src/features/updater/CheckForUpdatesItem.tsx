import { useEffect, useState } from "react";
import { DropdownMenuItem } from "@/components/ui/dropdown-menu";
import { isInsideHost, osPlatform } from "@/lib/host";
import { runUpdateCheck } from "./runUpdateCheck";
import { isUpdateCheckRunning } from "./updateCheckState";

/** "Check for Updates" in the user menu of the desktop host; busy while any check runs. */
export function CheckForUpdatesItem() {
  const [desktop, setDesktop] = useState(false);
  const [busy, setBusy] = useState(isUpdateCheckRunning);
  useEffect(() => {
    if (!isInsideHost()) return;
    osPlatform().then(
      (platform) => setDesktop(platform !== "android" && platform !== "ios"),
      () => undefined,
    );
    const timer = setInterval(() => setBusy(isUpdateCheckRunning()), 1000);
    return () => clearInterval(timer);
  }, []);
  if (!desktop) return null;
  return (
    <DropdownMenuItem
      disabled={busy}
      onSelect={() => {
        setBusy(true);
        runUpdateCheck(true).finally(() => setBusy(isUpdateCheckRunning()));
      }}
    >
      {busy ? "Checking for Updates..." : "Check for Updates"}
    </DropdownMenuItem>
  );
}
