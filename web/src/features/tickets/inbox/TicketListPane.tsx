import { useEffect, useRef, useState } from "react";
import { ArrowDownWideNarrow, ArrowUpNarrowWide, Inbox, Search, Table2 } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Spinner } from "@/components/ui/spinner";
import { Tooltip } from "@/components/ui/tooltip";
import { cn } from "@/lib/utils";
import type { TicketListOperation } from "../api/ticketApi";
import { pageCount, type TicketListItem } from "../api/ticketTypes";
import { ActiveFiltersMenu } from "./ActiveFiltersMenu";
import { InboxPager } from "./InboxPager";
import { listFilters, type InboxSearch } from "./inboxAddress";
import { TicketRow } from "./TicketRow";
import type { InboxGo } from "./useInboxNavigation";
import { useMarkReadOnSelect } from "./useMarkReadOnSelect";
import { useTicketListPage } from "./useTicketListPage";

const SEARCH_DELAY_MS = 200;

interface Props {
  operation: TicketListOperation;
  search: InboxSearch;
  go: InboxGo;
  tableAllowed: boolean;
  isMobile: boolean;
  onSwitchToTable: () => void;
  className?: string;
}

const TABS = [
  { label: "All", flag: undefined, count: "total" },
  { label: "Open", flag: "false", count: "open" },
  { label: "Closed", flag: "true", count: "closed" },
] as const;

export function TicketListPane({ operation, search, go, tableAllowed, isMobile, onSwitchToTable, className }: Props) {
  const page = search.page ?? 1;
  const { data, setData, loading } = useTicketListPage(operation, page, listFilters(search, true), "Error fetching tickets:");
  const markRead = useMarkReadOnSelect(setData);
  const listRef = useRef<HTMLDivElement>(null);
  const [text, setText] = useState(search.search ?? "");
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const latest = useRef({ search, go });
  useEffect(() => {
    latest.current = { search, go };
  }, [search, go]);

  // The address wins when it changes under the box (reload, Clear All, back and forward).
  const [textFor, setTextFor] = useState(search.search);
  if (textFor !== search.search) {
    setTextFor(search.search);
    setText(search.search ?? "");
  }
  useEffect(() => () => clearTimeout(timer.current), []);
  useEffect(() => {
    // Chromium's scroll methods answer a promise; an effect must return nothing.
    void listRef.current?.scrollTo({ top: 0 });
  }, [data]);

  const type = (value: string) => {
    setText(value);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      const { search: current, go: move } = latest.current;
      move({ ...current, search: value || undefined, page: 1 }, { replace: true });
    }, SEARCH_DELAY_MS);
  };

  const select = (ticket: TicketListItem) => {
    if (String(ticket.id) === search.ticketId) return;
    go({ ...search, ticketId: String(ticket.id) });
    markRead(ticket);
  };

  const descending = search.sort_order !== "asc";
  const pages = pageCount(data.count);

  return (
    <section aria-label="Tickets" className={cn("flex min-h-0 flex-col border-r", className)}>
      <div className="space-y-2 border-b p-3">
        <div className="flex items-center gap-2">
          <div className="relative flex-1">
            <Search aria-hidden className="absolute left-2 top-1/2 size-4 -translate-y-1/2 text-muted-foreground" />
            <Input value={text} onChange={(event) => type(event.target.value)} placeholder="Search tickets..." className="pl-8" />
          </div>
          <Tooltip label={descending ? "Sort by Last Updated: Newest First" : "Sort by Last Updated: Oldest First"} side="bottom">
            <Button
              variant="outline"
              size="icon"
              aria-label={descending ? "Sort by Last Updated: Newest First" : "Sort by Last Updated: Oldest First"}
              onClick={() => go({ ...search, sort_by: "last_updated_utc", sort_order: descending ? "asc" : "desc" }, { replace: true })}
            >
              {descending ? <ArrowDownWideNarrow aria-hidden /> : <ArrowUpNarrowWide aria-hidden />}
            </Button>
          </Tooltip>
          <ActiveFiltersMenu search={search} go={go} />
          {tableAllowed && (
            <Tooltip label="Switch to table view" side="bottom">
              <Button variant="outline" size="icon" aria-label="Switch to table view" onClick={onSwitchToTable}>
                <Table2 aria-hidden />
              </Button>
            </Tooltip>
          )}
        </div>
        <div role="tablist" className="flex gap-1 rounded-md bg-muted p-1">
          {TABS.map((tab) => (
            <button
              key={tab.label}
              type="button"
              role="tab"
              aria-selected={search.closed_flag === tab.flag}
              onClick={() => go({ ...search, closed_flag: tab.flag, page: 1 }, { replace: true })}
              className={cn(
                "flex flex-1 items-center justify-center gap-1 rounded px-2 py-1 text-sm",
                search.closed_flag === tab.flag && "bg-background shadow-sm",
              )}
            >
              {tab.label} {loading ? <Spinner className="size-3" /> : `(${data.counts[tab.count]})`}
            </button>
          ))}
        </div>
      </div>
      <div ref={listRef} className="relative min-h-0 flex-1 overflow-y-auto">
        {loading && (
          <div className="absolute inset-0 z-10 flex items-center justify-center gap-2 bg-background/70 text-sm backdrop-blur-[1px] transition-opacity duration-200">
            <Spinner className="size-4" /> Loading tickets...
          </div>
        )}
        {data.results.map((ticket) => (
          <TicketRow
            key={ticket.id}
            ticket={ticket}
            selected={String(ticket.id) === search.ticketId}
            isMobile={isMobile}
            onSelect={() => select(ticket)}
          />
        ))}
        {!loading && data.results.length === 0 && <EmptyList filtered={Boolean(search.summary)} />}
      </div>
      {data.results.length > 0 && (
        <InboxPager page={page} pages={pages} loading={loading} onPage={(next) => go({ ...search, page: next }, { replace: true })} />
      )}
    </section>
  );
}

function EmptyList({ filtered }: { filtered: boolean }) {
  return (
    <div className="flex flex-col items-center gap-2 p-8 text-center text-muted-foreground">
      <Inbox aria-hidden className="size-10 opacity-50" />
      {filtered ? (
        <>
          <p className="font-medium text-foreground">No tickets found</p>
          <p className="text-sm">Try adjusting your search terms</p>
        </>
      ) : (
        <p className="font-medium text-foreground">No tickets available</p>
      )}
    </div>
  );
}
