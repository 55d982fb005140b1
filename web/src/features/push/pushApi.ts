import apiClient from "@/lib/api/apiClient";
import type { SuccessMessage } from "@/lib/api/conventions";

export interface RegistrationStatus {
  is_active?: boolean;
  registration_id?: string | null;
  [field: string]: unknown;
}

export interface DeviceRegistration {
  device_id: string;
  platform: string;
  fcm_token?: string;
  apns_token?: string;
  device_name: string;
  app_version: string;
  application_id: string;
}

/** Push registration calls. */
export const pushApi = {
  status: async (deviceId: string, platform: string) =>
    (await apiClient.post<RegistrationStatus>("/push-notifications/status", { device_id: deviceId, platform })).data,
  register: async (registration: DeviceRegistration) =>
    (await apiClient.post<SuccessMessage>("/push-notifications/register", registration)).data,
};
