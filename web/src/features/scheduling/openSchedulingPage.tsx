import { createRoot } from "react-dom/client";
import { createWebviewWindow, isInsideHost, opener, osPlatform, windowByLabel } from "@/lib/host";
import { isSchedulableAddress } from "./schedulingAddress";
import { SchedulingFrameDialog } from "./SchedulingFrameDialog";

const WINDOW_LABEL = "timezest-scheduler";

const openTab = (url: string) => window.open(url, "_blank", "noopener,noreferrer");

async function openInHostWindow(url: string) {
  try {
    const existing = windowByLabel(WINDOW_LABEL);
    await existing.close().catch(() => undefined);
    await existing.destroy().catch(() => undefined);
  } catch {
    // no earlier window
  }
  try {
    await createWebviewWindow({
      label: WINDOW_LABEL,
      url,
      title: "Schedule Your Call",
      width: 900,
      height: 700,
      resizable: true,
      center: true,
      decorations: true,
      focus: true,
    });
  } catch (error) {
    console.error("Failed to create webview window:", error);
    openTab(url);
  }
}

async function openOnAndroid(url: string) {
  try {
    const android = (window as unknown as { AndroidAuth?: { launchChromeCustomTab?: (url: string) => void } }).AndroidAuth;
    if (android?.launchChromeCustomTab) android.launchChromeCustomTab(url);
    else await opener.openUrl(url);
  } catch (error) {
    console.error("Failed to open Chrome Custom Tab:", error);
    openTab(url);
  }
}

// The host offers no in-app Safari view; its URL opener stands in for it.
async function openOnIos(url: string) {
  try {
    await opener.openUrl(url);
  } catch (error) {
    console.error("Failed to open iOS in-app browser:", error);
    openTab(url);
  }
}

function openFrameDialog(url: string) {
  const holder = document.createElement("div");
  document.body.appendChild(holder);
  const root = createRoot(holder);
  const close = () => {
    root.unmount();
    holder.remove();
  };
  root.render(<SchedulingFrameDialog url={url} onClose={close} />);
}

/** Opens a TimeZest scheduling page; false when the address may not be opened. */
export async function openSchedulingPage(url: string): Promise<boolean> {
  if (!isSchedulableAddress(url)) return false;
  if (!isInsideHost()) {
    openFrameDialog(url);
    return true;
  }
  const platform = await osPlatform().catch(() => "");
  if (platform === "android") await openOnAndroid(url);
  else if (platform === "ios") await openOnIos(url);
  else await openInHostWindow(url);
  return true;
}
