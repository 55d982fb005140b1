import type { AxiosResponse } from "axios";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { toPtoRequest, toPtoRequestDetails } from "./ptoRecords";
import {
  approvableEmployeesReply,
  approverAssignmentsReply,
  emailActionPreviewReply,
  emailActionReply,
  employeeApproversReply,
  hoursUsedReply,
  pendingApprovalsReply,
  ptoRequestListReply,
  ptoRequestPageReply,
  ptoRequestRecord,
  ptoSettingsReply,
  ptoSummaryReply,
  ptoTypesReply,
  serviceAnswerReply,
  simpleMembersReply,
  timeEntryPreviewReply,
  timeEntrySubmissionReply,
  usageReply,
} from "./ptoReplies";
import type { PtoRequestBody, PtoRequestDetails, PtoRequest } from "./ptoTypes";
import type {
  ApproverData,
  EmailActionPreview,
  EmployeeApprover,
  HoursUsed,
  PendingApproval,
  PtoListQuery,
  PtoRequestPage,
  PtoSettings,
  ServiceAnswer,
  SimpleMember,
  TimeEntryPreview,
  TimeEntrySubmission,
  UsageAnswer,
} from "./ptoServiceTypes";

function fail(text: string, error: unknown): never {
  console.error(`${text}:`, error);
  throw new Error(text);
}

function answer<T>(text: string, error: unknown, fallback: T): T {
  console.error(`${text}:`, error);
  return fallback;
}

function listParams(query: PtoListQuery): Record<string, string | number | boolean> {
  const params: Record<string, string | number | boolean> = { page: query.page ?? 1, page_size: query.pageSize ?? 20 };
  const optional: [string, string | undefined][] = [
    ["user_uuid", query.userUuid],
    ["status", query.status],
    ["type", query.type],
    ["search", query.search],
    ["sort_by", query.sortBy],
    ["sort_order", query.sortOrder],
    ["start_date_time_after", query.startAfter],
    ["start_date_time_before", query.startBefore],
  ];
  for (const [key, value] of optional) if (value) params[key] = value;
  if (query.isBonus !== undefined) params.is_bonus = query.isBonus;
  return params;
}

async function requestPage(path: string, query: PtoListQuery, failure: string): Promise<PtoRequestPage> {
  try {
    const data = await checkedReply(ptoRequestPageReply, apiClient.get(path, { params: listParams(query) }));
    return { requests: data.items.map(toPtoRequest), total: data.total, page: data.page, totalPages: data.total_pages };
  } catch (error) {
    return fail(failure, error);
  }
}

async function change(failure: string, call: () => Promise<AxiosResponse<unknown>>): Promise<ServiceAnswer> {
  try {
    return await checkedReply(serviceAnswerReply, call());
  } catch (error) {
    return answer(failure, error, { success: false, message: failure });
  }
}

const thisYear = () => new Date().getFullYear();

async function usage(path: string, year: number | undefined): Promise<UsageAnswer> {
  const failure = "Failed to load employee usage";
  try {
    const data = await checkedReply(usageReply, apiClient.get(path, { params: year === undefined ? {} : { year } }));
    return { ...data, year: data.year ?? year ?? thisYear() };
  } catch (error) {
    return answer(failure, error, { success: false, year: year ?? thisYear(), employees: [], message: failure });
  }
}

export const ptoService = {
  getAllPTORequests: (query: PtoListQuery = {}) => requestPage("/pto", query, "Failed to load PTO requests"),

  getMyPTORequests: (query: Omit<PtoListQuery, "userUuid"> = {}) =>
    requestPage("/pto/my-requests", query, "Failed to load my PTO requests"),

  async getCalendarEvents(startDate: string, endDate: string): Promise<PtoRequest[]> {
    try {
      const data = await checkedReply(
        ptoRequestListReply,
        apiClient.get("/pto/calendar", { params: { start_date: startDate, end_date: endDate } }),
      );
      return data.map(toPtoRequest);
    } catch (error) {
      return fail("Failed to load calendar events", error);
    }
  },

  async getPTORequest(id: string): Promise<PtoRequestDetails> {
    try {
      const data = await checkedReply(ptoRequestRecord, apiClient.get(`/pto/${id}`));
      return toPtoRequestDetails(data);
    } catch (error) {
      return fail("Failed to load PTO request", error);
    }
  },

  async getMyApprovableEmployees(): Promise<ApproverData> {
    try {
      const data = await checkedReply(approvableEmployeesReply, apiClient.get("/pto/my-approvable-employees"));
      return { isBackupApprover: data.is_backup_approver, approvableEmployeeIds: data.approvable_employee_ids.map(String) };
    } catch (error) {
      return answer("Failed to load approvable employees", error, { isBackupApprover: false, approvableEmployeeIds: [] });
    }
  },

  createPTORequest: (body: PtoRequestBody) => change("Failed to create PTO request", () => apiClient.post("/pto", body)),

  updatePTORequest: (id: string, body: PtoRequestBody) => change("Failed to update PTO request", () => apiClient.patch(`/pto/${id}`, body)),

  deletePTORequest: (id: string, options: { deleteSchedule?: boolean; deleteTime?: boolean } = {}) =>
    change("Failed to delete PTO request", () =>
      apiClient.delete(`/pto/${id}`, {
        data: { delete_connectwise_schedule: options.deleteSchedule ?? true, delete_connectwise_time: options.deleteTime ?? true },
      }),
    ),

  approvePTORequest: (id: string, body: { is_approved: boolean; reason?: string }) =>
    change("Failed to process PTO request approval", () => apiClient.post(`/pto/${id}/approve`, body)),

  async getHoursUsed(requestId?: string): Promise<HoursUsed> {
    const failure = "Failed to load hours used";
    try {
      return await checkedReply(hoursUsedReply, apiClient.get("/pto/hours-used", { params: requestId ? { pto_id: requestId } : {} }));
    } catch (error) {
      return answer(failure, error, { success: false, hours: null, has_used_bonus: false, message: failure });
    }
  },

  async getTimeEntryPreview(id: string): Promise<TimeEntryPreview> {
    const failure = "Failed to load time entry preview";
    try {
      return await checkedReply(timeEntryPreviewReply, apiClient.get(`/pto/time-entry-preview/${id}`));
    } catch (error) {
      return answer(failure, error, { success: false, entries: [], total_hours: 0, message: failure });
    }
  },

  async submitTimeEntries(id: string, entries: { date: string; hours: number }[]): Promise<TimeEntrySubmission> {
    const failure = "Failed to submit time entries";
    try {
      return await checkedReply(timeEntrySubmissionReply, apiClient.post(`/pto/submit-time-entries/${id}`, { entries }));
    } catch (error) {
      return answer(failure, error, { success: false, message: failure });
    }
  },

  async getSimpleMembers(): Promise<SimpleMember[]> {
    try {
      return await checkedReply(simpleMembersReply, apiClient.get("/members/emails"));
    } catch (error) {
      return fail("Failed to load members", error);
    }
  },

  async getPTOSettings(): Promise<{ success: boolean; settings?: PtoSettings; message?: string }> {
    const failure = "Failed to load PTO settings";
    try {
      return await checkedReply(ptoSettingsReply, apiClient.get("/pto/settings"));
    } catch (error) {
      return answer(failure, error, { success: false, message: failure });
    }
  },

  async updatePTOSettings(settings: Omit<PtoSettings, "timezone_display">): Promise<ServiceAnswer> {
    try {
      return await checkedReply(serviceAnswerReply, apiClient.put("/pto/settings", settings));
    } catch (error) {
      return fail("Failed to update PTO settings", error);
    }
  },

  async getEmployeeApprovers(): Promise<{ success: boolean; employees: EmployeeApprover[]; message?: string }> {
    const failure = "Failed to load employee approvers";
    try {
      return await checkedReply(employeeApproversReply, apiClient.get("/pto/employee-approvers"));
    } catch (error) {
      return answer(failure, error, { success: false, employees: [], message: failure });
    }
  },

  async setEmployeeApprover(employeeId: string | number, approverId: string | number | null): Promise<ServiceAnswer> {
    try {
      return await checkedReply(
        serviceAnswerReply,
        apiClient.post("/pto/employee-approvers", { employee_id: employeeId, approver_id: approverId }),
      );
    } catch (error) {
      return fail("Failed to set employee approver", error);
    }
  },

  async getMyPendingApprovals(): Promise<{ success: boolean; requests: PendingApproval[]; message?: string }> {
    const failure = "Failed to load pending approvals";
    try {
      return await checkedReply(pendingApprovalsReply, apiClient.get("/pto/my-pending-approvals"));
    } catch (error) {
      return answer(failure, error, { success: false, requests: [], message: failure });
    }
  },

  getMyEmployeesUsage: (year?: number) => usage("/pto/my-employees-usage", year),

  // Sends the year as the other usage call does, so the year choice also works organisation-wide.
  getAllEmployeesUsage: (year?: number) => usage("/pto/all-employees-usage", year),

  // The decision page reads the answers of the link's token itself (400, 403, 409); none of them is the session's.
  async previewEmailAction(token: string): Promise<EmailActionPreview> {
    return checkedReply(emailActionPreviewReply, apiClient.get("/pto/review/preview", { params: { token }, ownsFailures: true }));
  },

  async submitEmailAction(token: string, reason?: string): Promise<{ success: boolean }> {
    return checkedReply(emailActionReply, apiClient.post("/pto/review/submit", { token, reason }, { ownsFailures: true }));
  },

  // Not used by any screen yet; kept beside the others so the back end's surface is in one place.
  async getPendingPTORequests(query: { page?: number; pageSize?: number; userUuid?: string; type?: string; search?: string } = {}) {
    const params = listParams({
      page: query.page,
      pageSize: query.pageSize,
      userUuid: query.userUuid,
      type: query.type,
      search: query.search,
    });
    return checkedReply(ptoRequestPageReply, apiClient.get("/pto/pending", { params }));
  },

  async getPTOSummary(userUuid?: string) {
    return checkedReply(ptoSummaryReply, apiClient.get("/pto/summary", { params: userUuid ? { user_uuid: userUuid } : {} }));
  },

  async getPTOTypes(): Promise<{ value: string; label: string }[]> {
    return (await checkedReply(ptoTypesReply, apiClient.get("/pto/types"))).types;
  },

  async getApproverAssignments(): Promise<{ assignments: unknown[] }> {
    try {
      return await checkedReply(approverAssignmentsReply, apiClient.get("/pto/approver-assignments"));
    } catch (error) {
      return answer("Failed to load approver assignments", error, { assignments: [] });
    }
  },

  async createApproverAssignment(employeeId: string | number, approverId: string | number) {
    return checkedReply(
      serviceAnswerReply,
      apiClient.post("/pto/approver-assignments", { employee_id: employeeId, approver_id: approverId }),
    );
  },

  async deleteApproverAssignment(id: string | number) {
    return checkedReply(serviceAnswerReply, apiClient.delete(`/pto/approver-assignments/${id}`));
  },
};
