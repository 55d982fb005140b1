import type { HostWindow } from "@/lib/host";

export type WindowFit = { kind: "keep" } | { kind: "maximize" } | { kind: "resize"; width: number; height: number };

const DEFAULT_WIDTH = 1440;
const DEFAULT_HEIGHT = 900;
const MARGIN = 100;

/** What to do with a 1440 x 900 window on a monitor of the given logical size. */
export function fitWindow(monitorWidth: number, monitorHeight: number): WindowFit {
  const width = monitorWidth - MARGIN;
  const height = monitorHeight - MARGIN;
  if (width >= DEFAULT_WIDTH && height >= DEFAULT_HEIGHT) return { kind: "keep" };
  if (width < 1024 || height < 600) return { kind: "maximize" };
  return { kind: "resize", width: Math.floor(0.8 * monitorWidth), height: Math.floor(0.8 * monitorHeight) };
}

/** Shrinks or maximizes the window when the screen is too small for it. */
export async function fitWindowToScreen(window: HostWindow): Promise<void> {
  try {
    const monitor = await window.currentMonitor();
    if (!monitor) return;
    const scale = monitor.scale_factor || 1;
    const fit = fitWindow(monitor.size.width / scale, monitor.size.height / scale);
    if (fit.kind === "maximize") await window.maximize();
    if (fit.kind === "resize") {
      await window.setSize(fit.width, fit.height);
      await window.center();
    }
  } catch (error) {
    console.error("Failed to check/adjust window size:", error);
  }
}
