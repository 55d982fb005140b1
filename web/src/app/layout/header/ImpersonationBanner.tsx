import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { accountApi } from "@/features/auth";
import { impersonationAccessToken, loadImpersonationTokens, removeImpersonationTokens } from "@/lib/session/impersonation";
import { setImpersonationBearer } from "@/lib/api/impersonationHeader";
import { currentPathAndSearch, pageNavigation } from "@/lib/navigation";
import { storageKeys } from "@/lib/storageKeys";

const CHECK_INTERVAL_MS = 60_000;

/** Ends impersonation locally: tokens, start path and the shared client's bearer. */
async function forgetImpersonation(): Promise<void> {
  await removeImpersonationTokens();
  localStorage.removeItem(storageKeys.impersonationStartPath);
  setImpersonationBearer(null);
}

export function ImpersonationBanner() {
  const [active, setActive] = useState(false);

  useEffect(() => {
    const check = async () => {
      await loadImpersonationTokens();
      const token = impersonationAccessToken();
      if (!token) {
        setActive(false);
        return;
      }
      setImpersonationBearer(token);
      try {
        const { is_impersonating } = await accountApi.impersonationStatus(token);
        setActive(is_impersonating);
        if (!is_impersonating) await forgetImpersonation();
      } catch (error) {
        console.error("Failed to check impersonation status:", error);
      }
    };
    void check();
    const timer = setInterval(check, CHECK_INTERVAL_MS);
    return () => clearInterval(timer);
  }, []);

  const returnToMyAccount = async () => {
    const back = currentPathAndSearch();
    const token = impersonationAccessToken() ?? "";
    try {
      const { success } = await accountApi.stopImpersonation(token);
      if (!success) throw new Error("stop-impersonation was refused");
      await forgetImpersonation();
      toast.success("Returned to original user");
      pageNavigation.load(back);
    } catch (error) {
      console.error("Failed to stop impersonation:", error);
      toast.error("Failed to stop impersonation");
    }
  };

  if (!active) return null;
  return (
    <div className="flex items-center gap-2 rounded-md bg-amber-100 px-2 py-1 text-sm text-amber-900 dark:bg-amber-900/40 dark:text-amber-100">
      <span>Impersonating User</span>
      <Button size="sm" variant="outline" onClick={() => void returnToMyAccount()}>
        Return to My Account
      </Button>
    </div>
  );
}
