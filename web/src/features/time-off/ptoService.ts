import apiClient from "@/lib/api/apiClient";
import type { PagedList } from "@/lib/api/conventions";
import { toPtoRequest, toPtoRequestDetails, type PtoRequestRecord } from "./ptoRecords";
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
    const { data } = await apiClient.get<PagedList<PtoRequestRecord>>(path, { params: listParams(query) });
    return { requests: data.items.map(toPtoRequest), total: data.total, page: data.page, totalPages: data.total_pages };
  } catch (error) {
    return fail(failure, error);
  }
}

async function change(failure: string, call: () => Promise<{ data: ServiceAnswer }>): Promise<ServiceAnswer> {
  try {
    return (await call()).data;
  } catch (error) {
    return answer(failure, error, { success: false, message: failure });
  }
}

const thisYear = () => new Date().getFullYear();

async function usage(path: string, year: number | undefined): Promise<UsageAnswer> {
  const failure = "Failed to load employee usage";
  try {
    const { data } = await apiClient.get<UsageAnswer>(path, { params: year === undefined ? {} : { year } });
    return data;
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
      const { data } = await apiClient.get<PtoRequestRecord[]>("/pto/calendar", { params: { start_date: startDate, end_date: endDate } });
      return data.map(toPtoRequest);
    } catch (error) {
      return fail("Failed to load calendar events", error);
    }
  },

  async getPTORequest(id: string): Promise<PtoRequestDetails> {
    try {
      const { data } = await apiClient.get<PtoRequestRecord>(`/pto/${id}`);
      return toPtoRequestDetails(data);
    } catch (error) {
      return fail("Failed to load PTO request", error);
    }
  },

  async getMyApprovableEmployees(): Promise<ApproverData> {
    try {
      const { data } = await apiClient.get<{ is_backup_approver: boolean; approvable_employee_ids: (string | number)[] }>(
        "/pto/my-approvable-employees",
      );
      return {
        isBackupApprover: Boolean(data.is_backup_approver),
        approvableEmployeeIds: (data.approvable_employee_ids ?? []).map(String),
      };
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
      const { data } = await apiClient.get<HoursUsed>("/pto/hours-used", { params: requestId ? { pto_id: requestId } : {} });
      return data;
    } catch (error) {
      return answer(failure, error, { success: false, hours: null, has_used_bonus: false, message: failure });
    }
  },

  async getTimeEntryPreview(id: string): Promise<TimeEntryPreview> {
    const failure = "Failed to load time entry preview";
    try {
      return (await apiClient.get<TimeEntryPreview>(`/pto/time-entry-preview/${id}`)).data;
    } catch (error) {
      return answer(failure, error, { success: false, entries: [], total_hours: 0, message: failure });
    }
  },

  async submitTimeEntries(id: string, entries: { date: string; hours: number }[]): Promise<TimeEntrySubmission> {
    const failure = "Failed to submit time entries";
    try {
      return (await apiClient.post<TimeEntrySubmission>(`/pto/submit-time-entries/${id}`, { entries })).data;
    } catch (error) {
      return answer(failure, error, { success: false, message: failure });
    }
  },

  async getSimpleMembers(): Promise<SimpleMember[]> {
    try {
      return (await apiClient.get<SimpleMember[]>("/members/emails")).data;
    } catch (error) {
      return fail("Failed to load members", error);
    }
  },

  async getPTOSettings(): Promise<{ success: boolean; settings?: PtoSettings; message?: string }> {
    const failure = "Failed to load PTO settings";
    try {
      return (await apiClient.get<{ success: boolean; settings: PtoSettings }>("/pto/settings")).data;
    } catch (error) {
      return answer(failure, error, { success: false, message: failure });
    }
  },

  async updatePTOSettings(settings: Omit<PtoSettings, "timezone_display">): Promise<ServiceAnswer> {
    try {
      return (await apiClient.put<ServiceAnswer>("/pto/settings", settings)).data;
    } catch (error) {
      return fail("Failed to update PTO settings", error);
    }
  },

  async getEmployeeApprovers(): Promise<{ success: boolean; employees: EmployeeApprover[]; message?: string }> {
    const failure = "Failed to load employee approvers";
    try {
      return (await apiClient.get<{ success: boolean; employees: EmployeeApprover[] }>("/pto/employee-approvers")).data;
    } catch (error) {
      return answer(failure, error, { success: false, employees: [], message: failure });
    }
  },

  async setEmployeeApprover(employeeId: string | number, approverId: string | number | null): Promise<ServiceAnswer> {
    try {
      return (await apiClient.post<ServiceAnswer>("/pto/employee-approvers", { employee_id: employeeId, approver_id: approverId })).data;
    } catch (error) {
      return fail("Failed to set employee approver", error);
    }
  },

  async getMyPendingApprovals(): Promise<{ success: boolean; requests: PendingApproval[]; message?: string }> {
    const failure = "Failed to load pending approvals";
    try {
      return (await apiClient.get<{ success: boolean; requests: PendingApproval[] }>("/pto/my-pending-approvals")).data;
    } catch (error) {
      return answer(failure, error, { success: false, requests: [], message: failure });
    }
  },

  getMyEmployeesUsage: (year?: number) => usage("/pto/my-employees-usage", year),

  // Sends the year as the other usage call does, so the year choice also works organisation-wide.
  getAllEmployeesUsage: (year?: number) => usage("/pto/all-employees-usage", year),

  // The decision page reads the answers of the link's token itself (400, 403, 409); none of them is the session's.
  async previewEmailAction(token: string): Promise<EmailActionPreview> {
    return (await apiClient.get<EmailActionPreview>("/pto/review/preview", { params: { token }, ownsFailures: true })).data;
  },

  async submitEmailAction(token: string, reason?: string): Promise<{ success: boolean }> {
    return (await apiClient.post<{ success: boolean }>("/pto/review/submit", { token, reason }, { ownsFailures: true })).data;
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
    return (await apiClient.get<PagedList<PtoRequestRecord>>("/pto/pending", { params })).data;
  },

  async getPTOSummary(userUuid?: string) {
    return (await apiClient.get<Record<string, unknown>>("/pto/summary", { params: userUuid ? { user_uuid: userUuid } : {} })).data;
  },

  async getPTOTypes(): Promise<{ value: string; label: string }[]> {
    return (await apiClient.get<{ types: { value: string; label: string }[] }>("/pto/types")).data.types;
  },

  async getApproverAssignments(): Promise<{ assignments: unknown[] }> {
    try {
      return (await apiClient.get<{ assignments: unknown[] }>("/pto/approver-assignments")).data;
    } catch (error) {
      return answer("Failed to load approver assignments", error, { assignments: [] });
    }
  },

  async createApproverAssignment(employeeId: string | number, approverId: string | number) {
    return (await apiClient.post<ServiceAnswer>("/pto/approver-assignments", { employee_id: employeeId, approver_id: approverId })).data;
  },

  async deleteApproverAssignment(id: string | number) {
    return (await apiClient.delete<ServiceAnswer>(`/pto/approver-assignments/${id}`)).data;
  },
};
