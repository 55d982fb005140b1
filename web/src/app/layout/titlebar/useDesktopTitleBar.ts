import { useEffect, useState } from "react";
import { DESKTOP_PLATFORMS, isInsideHost, osPlatform } from "@/lib/host";

export const TITLE_BAR_HEIGHT = 32;

/** Whether our own title bar is drawn: inside the host on a desktop system. */
export async function hasDesktopTitleBar(): Promise<boolean> {
  if (!isInsideHost()) return false;
  return DESKTOP_PLATFORMS.includes(await osPlatform());
}

export function useDesktopTitleBar(): boolean {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    let active = true;
    hasDesktopTitleBar()
      .then((value) => active && setShown(value))
      .catch((error) => console.error("Failed to check for the desktop title bar:", error));
    return () => {
      active = false;
    };
  }, []);
  return shown;
}
