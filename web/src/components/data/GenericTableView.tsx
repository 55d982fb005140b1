import { useEffect, useEffectEvent, useState, type CSSProperties, type ReactNode } from "react";
import { ArrowDown, ArrowUp, ArrowUpDown } from "lucide-react";
import { Spinner } from "@/components/ui/spinner";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import type { SortOrder } from "@/lib/api/conventions";
import { cn } from "@/lib/utils";
import { ColumnFilter } from "./ColumnFilter";
import { OPENABLE_ROW_CLASS, useOpenableRows } from "./openableRow";
import { nextSort, type SortState } from "./tableSort";
import type { Filters, PageAnswer, TableColumn, TableQuery } from "./tableTypes";
import { TablePagingBar } from "./TablePagingBar";
import { useElementWidth } from "./useElementWidth";
import { useLatestRequest } from "./useLatestRequest";

export interface GenericTableViewProps<T> {
  columns: TableColumn<T>[];
  fetchItems: (query: TableQuery) => Promise<PageAnswer<T>>;
  keyField: keyof T & string;
  onItemSelect?: (item: T) => void;
  selectedItemId?: unknown;
  title?: string;
  headerActions?: ReactNode;
  headerActionsPosition?: "left" | "right";
  itemsPerPageOptions?: number[];
  defaultSortKey?: string;
  defaultSortOrder?: SortOrder;
  onFilterChange?: (filters: Filters) => void;
  onSortChange?: (sortBy: string, sortOrder: SortOrder) => void;
  onPageChange?: (page: number) => void;
  onItemsPerPageChange?: (pageSize: number) => void;
  initialPage?: number;
  initialPageSize?: number;
  initialSortBy?: string;
  initialSortOrder?: SortOrder;
  initialFilters?: Filters;
  className?: string;
  refreshTrigger?: unknown;
}

const EMPTY: PageAnswer<never> = { items: [], total_pages: 0, total: 0 };
const COMPACT_WIDTH = 600;
const NARROW_AUTO_COLUMN = 120;

/** How wide the columns shown on a phone need to be to stay readable; below it the table scrolls sideways. */
function narrowMinWidth(columns: Pick<TableColumn<unknown>, "width" | "hideOnMobile">[]): number {
  return columns
    .filter((column) => !column.hideOnMobile)
    .reduce((sum, { width }) => {
      const pixels = typeof width === "number" ? width : /^\d+px$/.test(width ?? "") ? Number.parseInt(width!, 10) : NARROW_AUTO_COLUMN;
      return sum + pixels;
    }, 0);
}

function cellText(row: object, key: string): string {
  const value = (row as Record<string, unknown>)[key];
  return value === null || value === undefined ? "" : String(value);
}

/** A titled, server-paged table with sorting and per-column filters. */
export function GenericTableView<T extends object>(props: GenericTableViewProps<T>) {
  const {
    columns,
    fetchItems,
    keyField,
    onItemSelect,
    selectedItemId,
    title = "Items",
    headerActions,
    headerActionsPosition = "left",
  } = props;
  const { itemsPerPageOptions = [10, 20, 50, 100], defaultSortKey, defaultSortOrder = "desc", className, refreshTrigger } = props;
  const defaults: SortState = { sortBy: defaultSortKey ?? "", sortOrder: defaultSortOrder };

  const [page, setPage] = useState(props.initialPage ?? 1);
  const [pageSize, setPageSize] = useState(props.initialPageSize ?? 20);
  const [sort, setSort] = useState<SortState>({
    sortBy: props.initialSortBy ?? defaults.sortBy,
    sortOrder: props.initialSortOrder ?? defaults.sortOrder,
  });
  const [filters, setFilters] = useState<Filters>(props.initialFilters ?? {});
  const [answer, setAnswer] = useState<PageAnswer<T>>(EMPTY);
  const [loading, setLoading] = useState(false);
  const request = useLatestRequest();
  const { ref, width } = useElementWidth<HTMLDivElement>();
  const openable = useOpenableRows();
  const compact = width !== null && width < COMPACT_WIDTH;

  // Reads the caller's latest fetchItems; a new function identity alone never reloads.
  const load = useEffectEvent((query: TableQuery) => {
    const id = request.begin();
    setLoading(true);
    fetchItems(query)
      .then((result) => {
        if (request.isCurrent(id)) setAnswer(result);
      })
      .catch((error) => {
        console.error("Failed to fetch items:", error);
        if (request.isCurrent(id)) setAnswer(EMPTY);
      })
      .finally(() => {
        if (request.isCurrent(id)) setLoading(false);
      });
  });

  useEffect(() => {
    load({ page, page_size: pageSize, sort_by: sort.sortBy || undefined, sort_order: sort.sortOrder, ...filters });
  }, [page, pageSize, sort, filters, refreshTrigger]);

  const goToPage = (next: number) => {
    setPage(next);
    props.onPageChange?.(next);
  };
  const changeFilters = (changes: Filters) => {
    const next = { ...filters, ...changes };
    setFilters(next);
    setPage(1);
    props.onFilterChange?.(next);
  };
  const clickHeader = (column: string) => {
    const next = nextSort(sort, column, defaults);
    setSort(next);
    setPage(1);
    props.onSortChange?.(next.sortBy, next.sortOrder);
  };
  const changePageSize = (size: number) => {
    setPageSize(size);
    setPage(1);
    props.onItemsPerPageChange?.(size);
  };

  const filterable = columns.some((column) => column.filterable);
  const showTitle = title !== "" && (!headerActions || headerActionsPosition === "right");
  const hideOnMobile = (column: TableColumn<T>) => (column.hideOnMobile ? "hidden md:table-cell" : "");
  const alignment = (column: TableColumn<T>) => (column.align === "center" ? "text-center" : column.align === "right" ? "text-right" : "");

  return (
    <div ref={ref} data-slot="generic-table" className={cn("relative flex min-h-0 flex-col rounded-lg border", className)}>
      <div className="flex flex-wrap items-center gap-2 border-b p-3">
        {headerActions && headerActionsPosition === "left" && headerActions}
        {showTitle && <h2 className="font-semibold">{title}</h2>}
        <div className="ml-auto flex items-center gap-3 text-sm">
          <span>Total: {answer.total}</span>
          <select
            aria-label="Items per page"
            className="h-8 rounded-md border bg-transparent px-2"
            value={pageSize}
            onChange={(event) => changePageSize(Number(event.target.value))}
          >
            {itemsPerPageOptions.map((size) => (
              <option key={size} value={size}>
                {size} per page
              </option>
            ))}
          </select>
          {headerActions && headerActionsPosition === "right" && headerActions}
        </div>
      </div>
      <div className="min-h-0 flex-1 overflow-auto">
        <Table
          className="table-fixed max-md:min-w-(--narrow-min-width)"
          style={{ "--narrow-min-width": `${narrowMinWidth(columns)}px` } as CSSProperties}
        >
          <TableHeader className="sticky top-0 z-10 bg-background">
            <TableRow>
              {columns.map((column) => (
                <TableHead key={column.key} style={{ width: column.width }} className={cn(hideOnMobile(column), alignment(column))}>
                  {column.sortable ? (
                    <button type="button" className="inline-flex items-center gap-1" onClick={() => clickHeader(column.key)}>
                      {column.header}
                      {sort.sortBy !== column.key ? (
                        <ArrowUpDown className="size-3.5 opacity-50" aria-hidden />
                      ) : sort.sortOrder === "asc" ? (
                        <ArrowUp className="size-3.5" aria-label="sorted ascending" />
                      ) : (
                        <ArrowDown className="size-3.5" aria-label="sorted descending" />
                      )}
                    </button>
                  ) : (
                    column.header
                  )}
                </TableHead>
              ))}
            </TableRow>
            {filterable && (
              <TableRow>
                {columns.map((column) => (
                  <TableHead key={column.key} className={hideOnMobile(column)}>
                    {column.filterable && <ColumnFilter column={column} filters={filters} onChange={changeFilters} />}
                  </TableHead>
                ))}
              </TableRow>
            )}
          </TableHeader>
          <TableBody>
            {answer.items.length === 0 && !loading ? (
              <TableRow>
                <TableCell colSpan={columns.length} className="h-24 text-center text-muted-foreground">
                  No items found.
                </TableCell>
              </TableRow>
            ) : (
              answer.items.map((row) => {
                const id = row[keyField];
                const selected = selectedItemId !== undefined && id === selectedItemId;
                return (
                  <TableRow
                    key={String(id)}
                    data-state={selected ? "selected" : undefined}
                    aria-current={selected || undefined}
                    className={onItemSelect ? OPENABLE_ROW_CLASS : undefined}
                    {...(onItemSelect && openable.rowProps(() => onItemSelect(row)))}
                  >
                    {columns.map((column) => (
                      <TableCell key={column.key} className={cn("truncate", hideOnMobile(column), alignment(column))}>
                        {column.render ? column.render(row) : cellText(row, column.key)}
                      </TableCell>
                    ))}
                  </TableRow>
                );
              })
            )}
          </TableBody>
        </Table>
      </div>
      {onItemSelect && openable.hint}
      <TablePagingBar
        page={page}
        totalPages={answer.total_pages}
        total={answer.total}
        pageSize={pageSize}
        rowsShown={answer.items.length}
        title={title}
        loading={loading}
        compact={compact}
        onPage={goToPage}
      />
      {loading && (
        <div className="absolute inset-0 z-20 flex flex-col items-center justify-center gap-2 bg-background/60 backdrop-blur-sm">
          <Spinner />
          <span className="text-sm">Loading...</span>
        </div>
      )}
    </div>
  );
}
