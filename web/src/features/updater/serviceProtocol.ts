/** The requests the app sends the updater service (the relay adds the signing key to a check). */
export type ServiceRequest =
  | { request_type: { CheckForUpdate: { current_version: string; endpoints: string[] } } }
  | { request_type: { GetUpdateStatus: null } }
  | { request_type: { DownloadAndInstall: { version: string; url: string; signature: string | null } } };

export const checkRequest = (currentVersion: string, endpoints: string[]): ServiceRequest => ({
  request_type: { CheckForUpdate: { current_version: currentVersion, endpoints } },
});
export const statusRequest = (): ServiceRequest => ({ request_type: { GetUpdateStatus: null } });
export const installRequest = (version: string, url: string, signature: string | null | undefined): ServiceRequest => ({
  request_type: { DownloadAndInstall: { version, url, signature: signature ?? null } },
});

export interface UpdateCheckResult {
  available: boolean;
  version?: string;
  url?: string;
  signature?: string;
  body?: string;
}
