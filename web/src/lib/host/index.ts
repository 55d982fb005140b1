// The one door to the desktop host. Nothing else in the app touches window.__QUORVELANT__.
export { isInsideHost, invoke, currentWindowLabel, HostError } from "./invoke";
export { listen, emit, emitTo, type HostEvent, type UnlistenFn } from "./events";
export {
  HostWindow,
  getCurrentWindow,
  windowByLabel,
  listWindows,
  createWebviewWindow,
  CLOSE_REQUESTED_EVENT,
  type Monitor,
  type PhysicalSize,
  type WebviewWindowOptions,
} from "./window";
export { osPlatform, DESKTOP_PLATFORMS, type OsPlatform } from "./platform";
export { app, opener, dialog, process, deepLink, notification, updater, http, type HostUpdate } from "./plugins";
export { commands } from "./commands";
export { isOpenableAddress, openExternalAddress } from "./externalAddress";
export type { RawBridge, RawBridgeEvent } from "./rawBridge";
