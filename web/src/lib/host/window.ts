import { currentWindowLabel, invoke } from "./invoke";
import { listen, type UnlistenFn } from "./events";

export interface PhysicalSize {
  width: number;
  height: number;
}
export interface PhysicalPosition {
  x: number;
  y: number;
}
export interface Monitor {
  name: string | null;
  size: PhysicalSize;
  position: PhysicalPosition;
  scale_factor: number;
  work_area: { position: PhysicalPosition; size: PhysicalSize };
}
export type AttentionKind = "critical" | "informational";

/** Event the host sends to a window whose close button or system close was used. */
export const CLOSE_REQUESTED_EVENT = "window://close-requested";

/** Operations on one window of the host; `label` defaults to the page's own window. */
export class HostWindow {
  constructor(readonly label: string) {}

  private call<T = void>(op: string, args: Record<string, unknown> = {}): Promise<T> {
    return invoke<T>(`plugin:window|${op}`, { label: this.label, ...args });
  }

  minimize = () => this.call("minimize");
  unminimize = () => this.call("unminimize");
  maximize = () => this.call("maximize");
  unmaximize = () => this.call("unmaximize");
  toggleMaximize = () => this.call("toggle_maximize");
  hide = () => this.call("hide");
  show = () => this.call("show");
  setFocus = () => this.call("set_focus");
  close = () => this.call("close");
  destroy = () => this.call("destroy");
  center = () => this.call("center");
  startDragging = () => this.call("start_dragging");
  /** Size in logical pixels. */
  setSize = (width: number, height: number) => this.call("set_size", { width, height });
  requestUserAttention = (kind?: AttentionKind) => this.call("request_user_attention", kind ? { kind } : {});
  setAlwaysOnTop = (value: boolean) => this.call("set_always_on_top", { value });
  setTitle = (title: string) => this.call("set_title", { title });

  isVisible = () => this.call<boolean>("is_visible");
  isMaximized = () => this.call<boolean>("is_maximized");
  isMinimized = () => this.call<boolean>("is_minimized");
  isFocused = () => this.call<boolean>("is_focused");
  title = () => this.call<string>("title");
  innerSize = () => this.call<PhysicalSize>("inner_size");
  outerSize = () => this.call<PhysicalSize>("outer_size");
  scaleFactor = () => this.call<number>("scale_factor");
  currentMonitor = () => this.call<Monitor | null>("current_monitor");
  primaryMonitor = () => this.call<Monitor | null>("primary_monitor");

  /** Runs the handler when the user asks to close this window (every window hears every close). */
  onCloseRequested(handler: () => void): Promise<UnlistenFn> {
    return listen(CLOSE_REQUESTED_EVENT, (event) => {
      if (event.windowLabel === this.label) handler();
    });
  }
}

/** The window this page is in. Fails outside the host. */
export function getCurrentWindow(): HostWindow {
  const label = currentWindowLabel();
  if (label === null) throw new Error("Not inside the desktop host");
  return new HostWindow(label);
}

export function windowByLabel(label: string): HostWindow {
  return new HostWindow(label);
}

/** Labels of every open window. */
export function listWindows(): Promise<string[]> {
  return invoke<string[]>("plugin:window|list");
}

export interface WebviewWindowOptions {
  label: string;
  /** An app path ("/x") or an absolute remote URL. */
  url: string;
  title?: string;
  width?: number;
  height?: number;
  center?: boolean;
  resizable?: boolean;
  decorations?: boolean;
  focus?: boolean;
}

/** Opens a further window of the host. */
export async function createWebviewWindow(options: WebviewWindowOptions): Promise<HostWindow> {
  await invoke("plugin:webview|create_webview_window", { ...options });
  return new HostWindow(options.label);
}
