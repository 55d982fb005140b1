export { CheckForUpdatesItem } from "./CheckForUpdatesItem";
export { DesktopUpdateEffect } from "./DesktopUpdateEffect";
export { StoreUpdatePrompt } from "./StoreUpdatePrompt";
