export type { Board } from "@/components/BoardSelect";

export interface CompanyRow {
  id: number;
  name: string;
  identifier: string;
  default_board_name?: string | null;
}

export interface CompanyType {
  id: number;
  name: string;
}

export interface BulkJobStatus {
  is_running: boolean;
  message?: string;
  elapsed_seconds?: number | null;
}

export type BulkAction = "add" | "remove";

export interface BulkUpdateAnswer {
  success: boolean;
  message?: string;
  action?: BulkAction;
  boards_count?: number;
  excluded_companies_count?: number;
  error?: string;
}

export interface CompanyFilters {
  search: string;
  company_type: string;
}

export interface CompanyPage {
  items: CompanyRow[];
  total_pages: number;
  total: number;
}
