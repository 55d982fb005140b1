import { ChevronFirst, ChevronLast, ChevronLeft, ChevronRight } from "lucide-react";
import { Pagination, PaginationButton, PaginationContent, PaginationItem, pageRange } from "./pagination";

interface TablePagingBarProps {
  page: number;
  totalPages: number;
  total: number;
  pageSize: number;
  rowsShown: number;
  title: string;
  loading: boolean;
  compact: boolean;
  onPage: (page: number) => void;
}

export function tableRangeText({
  page,
  pageSize,
  rowsShown,
  total,
  title,
  compact,
}: Pick<TablePagingBarProps, "page" | "pageSize" | "rowsShown" | "total" | "title" | "compact">): string {
  if (rowsShown === 0) return compact ? "0 of 0" : `Showing 0 of 0 ${title.toLowerCase()}`;
  const { from, to } = pageRange(page, pageSize, rowsShown);
  return compact ? `${from}-${to} of ${total}` : `Showing ${from}-${to} of ${total} ${title.toLowerCase()}`;
}

export function TablePagingBar(props: TablePagingBarProps) {
  const { page, totalPages, loading, compact, onPage } = props;
  const atStart = loading || page <= 1;
  const atEnd = loading || page >= totalPages;
  const button = (label: string, Icon: typeof ChevronLeft, target: number, disabled: boolean) => (
    <PaginationItem>
      <PaginationButton size={compact ? "icon" : "sm"} aria-label={label} title={label} disabled={disabled} onClick={() => onPage(target)}>
        {compact ? <Icon aria-hidden /> : label}
      </PaginationButton>
    </PaginationItem>
  );
  return (
    <div className="flex items-center justify-between gap-2 border-t px-2 py-2 text-sm">
      <span className="text-muted-foreground">{tableRangeText(props)}</span>
      <Pagination className="w-auto justify-end">
        <PaginationContent>
          {button("First", ChevronFirst, 1, atStart)}
          {button("Previous", ChevronLeft, page - 1, atStart)}
          <PaginationItem className="px-2">
            Page {page} of {totalPages}
          </PaginationItem>
          {button("Next", ChevronRight, page + 1, atEnd)}
          {button("Last", ChevronLast, totalPages, atEnd)}
        </PaginationContent>
      </Pagination>
    </div>
  );
}
