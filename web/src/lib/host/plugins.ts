import { invoke } from "./invoke";

export const app = {
  name: () => invoke<string>("plugin:app|name"),
  version: () => invoke<string>("plugin:app|version"),
  identifier: () => invoke<string>("plugin:app|identifier"),
};

export const opener = {
  openUrl: (url: string) => invoke<void>("plugin:opener|open_url", { url }),
  revealItemInDir: (path: string) => invoke<void>("plugin:opener|reveal_item_in_dir", { path }),
};

export type DialogKind = "info" | "warning" | "error";
export interface AskOptions {
  title?: string;
  okLabel?: string;
  cancelLabel?: string;
}
export interface FileDialogOptions {
  title?: string;
  defaultPath?: string;
  multiple?: boolean;
  directory?: boolean;
  filters?: { name: string; extensions: string[] }[];
}

export const dialog = {
  message: (message: string, options: { title?: string; kind?: DialogKind; okLabel?: string } = {}) =>
    invoke<void>("plugin:dialog|message", { message, ...options }),
  ask: (message: string, options: AskOptions = {}) => invoke<boolean>("plugin:dialog|ask", { message, ...options }),
  confirm: (message: string, options: AskOptions = {}) => invoke<boolean>("plugin:dialog|confirm", { message, ...options }),
  open: (options: FileDialogOptions = {}) => invoke<string | string[] | null>("plugin:dialog|open", { ...options }),
  save: (options: FileDialogOptions = {}) => invoke<string | null>("plugin:dialog|save", { ...options }),
};

export const process = {
  exit: (code = 0) => invoke<void>("plugin:process|exit", { code }),
  restart: () => invoke<void>("plugin:process|restart"),
};

export const deepLink = {
  getCurrent: () => invoke<string[] | null>("plugin:deep-link|get_current"),
};

export const notification = {
  notify: (title: string, body?: string) => invoke<void>("plugin:notification|notify", { title, body }),
  isPermissionGranted: () => invoke<boolean>("plugin:notification|is_permission_granted"),
  requestPermission: () => invoke<"granted" | "denied">("plugin:notification|request_permission"),
};

export interface HostUpdate {
  version: string;
  currentVersion: string;
  body: string | null;
  date: string | null;
}

export const updater = {
  check: () => invoke<HostUpdate | null>("plugin:updater|check"),
  downloadAndInstall: () => invoke<void>("plugin:updater|download_and_install"),
  PROGRESS_EVENT: "updater://progress",
  FINISHED_EVENT: "updater://finished",
};

export interface HostFetchRequest {
  url: string;
  method: string;
  headers: Record<string, string>;
  body?: string;
}
export interface HostFetchResponse {
  status: number;
  statusText: string;
  headers: Record<string, string>;
  body: string;
}

export const http = {
  fetch: (request: HostFetchRequest) => invoke<HostFetchResponse>("plugin:http|fetch", { ...request }),
};
