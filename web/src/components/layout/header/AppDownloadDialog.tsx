import { QRCodeSVG } from "qrcode.react";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { appSettingsDefaults } from "@/lib/settings";

export type StoreChoice = "ios" | "android" | "both";

const titles: Record<StoreChoice, string> = { ios: "Download iOS App", android: "Download Android App", both: "Download Mobile App" };

/** QR codes of the store listings. */
export function AppDownloadDialog({ choice, onClose }: { choice: StoreChoice | null; onClose: () => void }) {
  const stores = choice === "both" ? (["ios", "android"] as const) : choice ? [choice] : [];
  return (
    <Dialog open={choice !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>{choice ? titles[choice] : ""}</DialogTitle>
          <DialogDescription>Scan the QR code with your phone to download the app</DialogDescription>
        </DialogHeader>
        <div className="flex justify-center gap-6">
          {stores.map((store) => (
            <figure key={store} className="flex flex-col items-center gap-1 text-sm">
              <QRCodeSVG
                value={store === "ios" ? appSettingsDefaults.iosStoreUrl : appSettingsDefaults.androidStoreUrl}
                size={120}
                level="M"
                bgColor="#ffffff"
                marginSize={2}
              />
              <figcaption>{store === "ios" ? "iOS" : "Android"}</figcaption>
            </figure>
          ))}
        </div>
      </DialogContent>
    </Dialog>
  );
}
