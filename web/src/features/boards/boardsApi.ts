import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { boardsReply, bulkStatusReply, bulkUpdateReply, companyPageReply, companyTypesReply, defaultBoardReply } from "./boardReplies";
import type { Board, BulkAction, BulkJobStatus, BulkUpdateAnswer, CompanyFilters, CompanyPage, CompanyType } from "./boardTypes";

export interface CompanyQuery {
  page: number;
  search?: string;
  company_type?: string;
  includeDefaultBoard?: boolean;
}

export type DefaultBoardTarget = { company_ids: number[] } | { use_filters: true; filters: CompanyFilters };

export const boardsApi = {
  async getAvailableBoards(): Promise<Board[]> {
    return checkedReply(boardsReply, apiClient.get("/connectwise/board-preferences/available-boards"));
  },
  async getCompanies({ page, search, company_type, includeDefaultBoard }: CompanyQuery): Promise<CompanyPage> {
    const params: Record<string, string | number> = { page, page_size: 20, sort_by: "name", sort_order: "asc" };
    if (search) params.search = search;
    if (includeDefaultBoard) params.include_default_board = "true";
    if (includeDefaultBoard && company_type) params.company_type = company_type;
    const data = await checkedReply(companyPageReply, apiClient.get("/companies/to-exclude", { params }));
    return { items: data.items ?? [], total_pages: data.total_pages ?? 1, total: data.total ?? 0 };
  },
  async getCompanyTypes(): Promise<CompanyType[]> {
    return checkedReply(companyTypesReply, apiClient.get("/companies/types"));
  },
  async getBulkStatus(): Promise<BulkJobStatus> {
    return checkedReply(bulkStatusReply, apiClient.get("/connectwise/company-board-preferences/bulk-update/status"));
  },
  async startBulkUpdate(action: BulkAction, boardIds: number[], excludedCompanyIds: number[]): Promise<BulkUpdateAnswer> {
    const body = { action, visible_boards: boardIds, companies_to_exclude: excludedCompanyIds };
    return checkedReply(bulkUpdateReply, apiClient.post("/connectwise/company-board-preferences/bulk-update", body));
  },
  async updateDefaultBoard(
    boardId: number,
    target: DefaultBoardTarget,
  ): Promise<{ success: boolean; updated_count?: number; error?: string }> {
    return checkedReply(defaultBoardReply, apiClient.post("/companies/update-default-board", { default_board_id: boardId, ...target }));
  },
};
