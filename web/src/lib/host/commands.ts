import { invoke } from "./invoke";

// The program's own commands (not framework operations).
export interface TokenArgs {
  service: string;
  key: string;
}

export const commands = {
  getToken: (args: TokenArgs) => invoke<string | null>("get_token", { ...args }),
  storeToken: (args: TokenArgs & { value: string }) => invoke<null>("store_token", { ...args }),
  deleteToken: (args: TokenArgs) => invoke<null>("delete_token", { ...args }),
  clearTokenCache: () => invoke<null>("clear_token_cache"),
  getAppVersion: () => invoke<string>("get_app_version"),
  sendNotificationWithSound: (title: string, body: string) => invoke<null>("send_winrt_notification_with_sound", { title, body }),
  getPendingNotification: () => invoke<string | null>("get_pending_notification"),
  clearPendingNotification: () => invoke<null>("clear_pending_notification"),
  communicateWithUpdaterService: (request: string) => invoke<string>("communicate_with_updater_service", { request }),
};
