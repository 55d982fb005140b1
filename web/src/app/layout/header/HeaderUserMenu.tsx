import { useState } from "react";
import { useAppSelector } from "@/lib/store";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/ui/dropdown-menu";
import { CheckForUpdatesItem } from "@/features/updater";
import { apiUrl } from "@/lib/api/apiUrl";
import { isInsideHost, openExternalAddress } from "@/lib/host";
import { appSettingsDefaults } from "@/lib/settings";
import { ProfileDialog } from "../profile/ProfileDialog";
import { UserIdentity } from "../profile/UserIdentity";
import { useSignOutAction } from "../profile/useSignOutAction";
import { ThemeSubmenu } from "../theme/ThemeSubmenu";
import { AppDownloadDialog, type StoreChoice } from "@/components/layout/header/AppDownloadDialog";

type Environment = "desktop-host" | "browser-pc" | "browser-mac" | "browser-ios" | "browser-android";

function environment(): Environment {
  const agent = navigator.userAgent;
  if (isInsideHost()) return "desktop-host";
  if (/iPhone|iPad/.test(agent)) return "browser-ios";
  if (/Android/i.test(agent)) return "browser-android";
  if (/Macintosh|Mac OS X/.test(agent)) return "browser-mac";
  return "browser-pc";
}

function openOutside(url: string) {
  openExternalAddress(url).catch((error) => console.error("Failed to open link:", error));
}

export function HeaderUserMenu() {
  const user = useAppSelector((state) => state.auth.user);
  const [profileOpen, setProfileOpen] = useState(false);
  const [download, setDownload] = useState<StoreChoice | null>(null);
  const signOut = useSignOutAction();
  if (!user) return null;
  const env = environment();
  const storeEntries = (
    <>
      <DropdownMenuItem onSelect={() => setDownload("ios")}>Get iOS App</DropdownMenuItem>
      <DropdownMenuItem onSelect={() => setDownload("android")}>Get Android App</DropdownMenuItem>
    </>
  );
  return (
    <>
      <DropdownMenu>
        <DropdownMenuTrigger className="rounded-full" aria-label="Account menu">
          <UserIdentity user={user} fallback="initials" compact />
        </DropdownMenuTrigger>
        <DropdownMenuContent align="end" className="w-56">
          <div className="px-2 py-1.5">
            <UserIdentity user={user} fallback="initials" />
          </div>
          <DropdownMenuSeparator />
          <DropdownMenuItem onSelect={() => setProfileOpen(true)}>Profile</DropdownMenuItem>
          <ThemeSubmenu />
          <DropdownMenuSeparator />
          {env === "desktop-host" && <CheckForUpdatesItem />}
          {env === "browser-pc" && (
            <DropdownMenuItem onSelect={() => openOutside(`${apiUrl}/api/download/latest/windows`)}>Download Desktop App</DropdownMenuItem>
          )}
          {(env === "desktop-host" || env === "browser-pc" || env === "browser-mac") && storeEntries}
          {env === "browser-ios" && (
            <DropdownMenuItem onSelect={() => openOutside(appSettingsDefaults.iosStoreUrl)}>Get iOS App!</DropdownMenuItem>
          )}
          {env === "browser-android" && (
            <DropdownMenuItem onSelect={() => openOutside(appSettingsDefaults.androidStoreUrl)}>Get Android App!</DropdownMenuItem>
          )}
          <DropdownMenuSeparator />
          <DropdownMenuItem disabled={signOut.busy} onSelect={() => void signOut.run()}>
            {signOut.busy ? "Logging out..." : "Log out"}
          </DropdownMenuItem>
        </DropdownMenuContent>
      </DropdownMenu>
      <ProfileDialog open={profileOpen} onOpenChange={setProfileOpen} />
      <AppDownloadDialog choice={download} onClose={() => setDownload(null)} />
    </>
  );
}
