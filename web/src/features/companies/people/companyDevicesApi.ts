import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { assignmentReply, devicePageReply } from "./peopleReplies";
import type { CompanyDevice } from "./peopleTypes";

export interface DevicePage {
  items: CompanyDevice[];
  total: number;
  total_pages: number;
}

export interface AssignmentAnswer {
  success?: boolean;
  message?: string;
}

/** A company's devices and who is assigned to them. */
export const companyDevicesApi = {
  devices: (query: Record<string, string | number | undefined>): Promise<DevicePage> =>
    checkedReply(devicePageReply, apiClient.get("/admin/company-devices", { params: query })),
  assign: (deviceId: number, userId: number): Promise<AssignmentAnswer> =>
    checkedReply(assignmentReply, apiClient.post(`/admin/company-devices/${deviceId}/assign`, { user_id: userId, billing_type: "full" })),
  unassign: (deviceId: number, userId: number): Promise<AssignmentAnswer> =>
    checkedReply(assignmentReply, apiClient.delete(`/admin/company-devices/${deviceId}/assignments/${userId}`)),
};
