import { useEffect, useEffectEvent, useRef, useState, type ReactNode } from "react";
import { ChevronFirst, ChevronLast, ChevronLeft, ChevronRight, Inbox } from "lucide-react";
import { Spinner } from "@/components/ui/spinner";
import { cn } from "@/lib/utils";
import { OPENABLE_ROW_CLASS, useOpenableRows } from "./openableRow";
import { Pagination, PaginationButton, PaginationContent, PaginationItem, pageRange } from "./pagination";
import type { PageAnswer } from "./tableTypes";
import { useLatestRequest } from "./useLatestRequest";

export interface ListQuery {
  page: number;
  pageSize: number;
}

export interface GenericListViewProps<T> {
  fetchItems: (query: ListQuery) => Promise<PageAnswer<T>>;
  renderItem: (item: T, isSelected: boolean) => ReactNode;
  keyField: keyof T & string;
  onItemSelect?: (item: T) => void | Promise<void>;
  selectedItemId?: unknown;
  itemsPerPage?: number;
  currentPage: number;
  onPageChange: (page: number) => void;
  /** The caller's search and filters, which its fetchItems reads: a change (by value) loads again from page 1. */
  query?: unknown;
  /** Any change loads the current page again (after the caller changed the data). */
  refreshTrigger?: unknown;
  className?: string;
  listClassName?: string;
  itemClassName?: string;
  noItemsMessage?: string;
  noItemsIcon?: ReactNode;
  isLoadingMessage?: string;
  title?: string;
}

/** A server-paged list of freely drawn rows; the caller holds the page. */
export function GenericListView<T extends object>(props: GenericListViewProps<T>) {
  const { fetchItems, renderItem, keyField, onItemSelect, selectedItemId, itemsPerPage = 50, currentPage, onPageChange } = props;
  const { refreshTrigger } = props;
  const queryKey = JSON.stringify(props.query ?? null);
  const { noItemsMessage = "No items found.", isLoadingMessage = "Loading items...", title } = props;
  const [answer, setAnswer] = useState<PageAnswer<T>>({ items: [], total: 0, total_pages: 0 });
  const [loading, setLoading] = useState(false);
  const [selecting, setSelecting] = useState(false);
  const listRef = useRef<HTMLUListElement | null>(null);
  const request = useLatestRequest();
  const openable = useOpenableRows();
  const loadedQuery = useRef(queryKey);

  // Reads the caller's latest fetchItems; a new function identity alone never reloads.
  const load = useEffectEvent((query: ListQuery) => {
    const id = request.begin();
    setLoading(true);
    fetchItems(query)
      .then((result) => {
        if (!request.isCurrent(id)) return;
        setAnswer(result);
        listRef.current?.scrollTo?.({ top: 0 });
      })
      .catch((error) => {
        console.error("Failed to fetch items:", error);
        if (request.isCurrent(id)) setAnswer({ items: [], total: 0, total_pages: 0 });
      })
      .finally(() => {
        if (request.isCurrent(id)) setLoading(false);
      });
  });

  const backToFirstPage = useEffectEvent(() => onPageChange(1));

  useEffect(() => {
    const newQuery = loadedQuery.current !== queryKey;
    loadedQuery.current = queryKey;
    // A new query starts from page 1: the load follows once the caller is there, so it runs once.
    if (newQuery && currentPage !== 1) backToFirstPage();
    else load({ page: currentPage, pageSize: itemsPerPage });
  }, [currentPage, itemsPerPage, queryKey, refreshTrigger]);

  const select = async (item: T) => {
    if (!onItemSelect || selecting) return;
    setSelecting(true);
    try {
      await onItemSelect(item);
    } catch (error) {
      console.error("Error during item selection:", error);
    } finally {
      setSelecting(false);
    }
  };
  const goTo = (page: number) => {
    if (page >= 1 && page <= answer.total_pages) onPageChange(page);
  };

  const { from, to } = pageRange(currentPage, itemsPerPage, answer.items.length);
  const navButton = (label: string, Icon: typeof ChevronLeft, page: number, disabled: boolean) => (
    <PaginationItem>
      <PaginationButton size="icon" variant="ghost" title={label} aria-label={label} disabled={disabled} onClick={() => goTo(page)}>
        <Icon aria-hidden />
      </PaginationButton>
    </PaginationItem>
  );

  return (
    <div className={cn("relative flex min-h-0 flex-col", props.className)}>
      {answer.items.length === 0 && !loading ? (
        <div className="flex flex-col items-center justify-center gap-2 py-12 text-muted-foreground">
          {props.noItemsIcon ?? <Inbox className="size-12 opacity-40" aria-hidden />}
          <p>{noItemsMessage}</p>
        </div>
      ) : (
        <ul ref={listRef} className={cn("min-h-0 flex-1 overflow-auto", selecting && "cursor-wait", props.listClassName)}>
          {answer.items.map((item) => {
            const id = item[keyField];
            const selected = selectedItemId !== undefined && id === selectedItemId;
            return (
              <li
                key={String(id)}
                aria-current={selected || undefined}
                className={cn(onItemSelect && OPENABLE_ROW_CLASS, props.itemClassName)}
                {...(onItemSelect && openable.rowProps(() => void select(item)))}
              >
                {renderItem(item, selected)}
              </li>
            );
          })}
        </ul>
      )}
      {onItemSelect && openable.hint}
      {answer.items.length > 0 && answer.total_pages > 1 && (
        <div className="flex items-center justify-between border-t px-2 py-1 text-sm">
          <span className="text-muted-foreground">
            {from}-{to} of {answer.total} {(title ?? "items").toLowerCase()}
          </span>
          <Pagination className="w-auto">
            <PaginationContent>
              {navButton("First Page", ChevronFirst, 1, currentPage <= 1)}
              {navButton("Previous Page", ChevronLeft, currentPage - 1, currentPage <= 1)}
              <PaginationItem className="px-1">
                Page {currentPage} of {answer.total_pages}
              </PaginationItem>
              {navButton("Next Page", ChevronRight, currentPage + 1, currentPage >= answer.total_pages)}
              {navButton("Last Page", ChevronLast, answer.total_pages, currentPage >= answer.total_pages)}
            </PaginationContent>
          </Pagination>
        </div>
      )}
      {loading && (
        <div className="absolute inset-0 flex flex-col items-center justify-center gap-2 bg-background/60 backdrop-blur-sm">
          <Spinner />
          <span className="text-sm">{isLoadingMessage}</span>
        </div>
      )}
    </div>
  );
}
