import { useEffect, useState } from "react";
import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { buttonVariants } from "@/components/ui/button";
import { AppDownloadDialog, type StoreChoice } from "@/components/layout/header/AppDownloadDialog";
import { apiUrl } from "@/lib/api/apiUrl";
import { isInsideHost, osPlatform } from "@/lib/host";
import { pageNavigation } from "@/lib/navigation";
import { appSettingsDefaults } from "@/lib/settings";
import { agentKind } from "./userAgent";

function Badge({ src, alt, onClick }: { src: string; alt: string; onClick: () => void }) {
  return (
    <button type="button" onClick={onClick} className="rounded-md focus-visible:ring-2 focus-visible:ring-ring">
      <img src={src} alt={alt} width={132} height={44} />
    </button>
  );
}

const openStore = (url: string) => window.open(url, "_blank", "noopener,noreferrer");

/** "Get the app!" badges at the foot of the sign-in page. */
export function AppDownloadBlock() {
  const inside = isInsideHost();
  const [platform, setPlatform] = useState<string | null>(inside ? null : "browser");
  const [qr, setQr] = useState<StoreChoice | null>(null);
  const [askWindows, setAskWindows] = useState(false);
  useEffect(() => {
    if (inside) osPlatform().then(setPlatform, () => setPlatform("unknown"));
  }, [inside]);
  if (platform === null || platform === "android" || platform === "ios") return null;

  const agent = agentKind(navigator.userAgent);
  let badges: React.ReactNode;
  if (!inside && agent.mobile) {
    if (!agent.ios && !agent.android) return null;
    badges = agent.ios ? (
      <Badge src="/app-store-badge.svg" alt="Download on the App Store" onClick={() => openStore(appSettingsDefaults.iosStoreUrl)} />
    ) : (
      <Badge src="/google-play-badge.svg" alt="Get it on Google Play" onClick={() => openStore(appSettingsDefaults.androidStoreUrl)} />
    );
  } else {
    badges = (
      <>
        <Badge src="/app-store-badge.svg" alt="Download on the App Store" onClick={() => setQr("ios")} />
        <Badge src="/google-play-badge.svg" alt="Get it on Google Play" onClick={() => setQr("android")} />
        {!inside && !agent.mac && (
          <Badge src="/windows-download-badge.svg" alt="Download for Windows" onClick={() => setAskWindows(true)} />
        )}
      </>
    );
  }
  return (
    <div className="flex flex-col items-center gap-3">
      <div className="flex w-full items-center gap-2 text-xs text-muted-foreground">
        <span className="h-px flex-1 bg-border" />
        Get the app!
        <span className="h-px flex-1 bg-border" />
      </div>
      <div className="flex flex-wrap justify-center gap-2">{badges}</div>
      <AppDownloadDialog choice={qr} onClose={() => setQr(null)} />
      <AlertDialog open={askWindows} onOpenChange={setAskWindows}>
        <AlertDialogContent>
          <AlertDialogTitle className="text-lg font-semibold">Download Quorvelant for Windows</AlertDialogTitle>
          <AlertDialogDescription className="text-sm text-muted-foreground">
            Would you like to download the Quorvelant desktop app for Windows?
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <button className={buttonVariants()} onClick={() => pageNavigation.load(`${apiUrl}/api/download/latest/windows`)}>
              Download
            </button>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </div>
  );
}
