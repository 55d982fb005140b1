import type { ReactNode } from "react";
import type { SortOrder } from "@/lib/api/conventions";

export type FilterType = "text" | "select" | "date" | "dateRange";

export interface TableColumn<T> {
  key: string;
  header: string;
  width?: string | number;
  sortable?: boolean;
  filterable?: boolean;
  filterType?: FilterType;
  filterPlaceholder?: string;
  filterOptions?: { value: string; label: string }[];
  align?: "center" | "right";
  hideOnMobile?: boolean;
  render?: (row: T) => ReactNode;
}

export type Filters = Record<string, string>;

export interface TableQuery {
  page: number;
  page_size: number;
  sort_by?: string;
  sort_order: SortOrder;
  [filter: string]: string | number | undefined;
}

export interface PageAnswer<T> {
  items: T[];
  total_pages: number;
  total: number;
}
