import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { optionalFlag, optionalText, record, successMessage } from "@/lib/api/replyShapes";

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

const statusReply = record({ is_active: optionalFlag, registration_id: optionalText });

/** Push registration calls. */
export const pushApi = {
  status: (deviceId: string, platform: string): Promise<RegistrationStatus> =>
    checkedReply(statusReply, apiClient.post("/push-notifications/status", { device_id: deviceId, platform })),
  register: (registration: DeviceRegistration) =>
    checkedReply(successMessage, apiClient.post("/push-notifications/register", registration)),
};
