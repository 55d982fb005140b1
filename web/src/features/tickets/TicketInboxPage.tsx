import { lazy, Suspense, useCallback, useEffect, useState } from "react";
import { SectionBoundary } from "@/components/SectionBoundary";
import { Spinner } from "@/components/ui/misc";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { cn } from "@/lib/utils";
import type { TicketListOperation } from "./api/ticketApi";
import type { TicketListItem } from "./api/ticketTypes";
import { TicketDetailPane } from "./detail/TicketDetailPane";
import { carriedKeys, switchModeSearch } from "./inbox/inboxAddress";
import { NoTicketSelected } from "./inbox/NoTicketSelected";
import { TicketListPane } from "./inbox/TicketListPane";
import { useInboxLayout } from "./inbox/useInboxLayout";
import { useInboxNavigation } from "./inbox/useInboxNavigation";

const TableView = lazy(() => import("./inbox/TableView"));

interface Props {
  listOperation: TicketListOperation;
  routePath: string;
}

/** The ticket inbox of both inbox routes; the address holds its whole state. */
export function TicketInboxPage({ listOperation, routePath }: Props) {
  const { search, go } = useInboxNavigation(routePath);
  const layout = useInboxLayout();
  const user = useSessionSelector((auth) => auth.user);
  const companies = useSessionSelector((auth) => auth.companies);
  const [detailsOpen, setDetailsOpen] = useState(false);
  const tableAsked = search.view === "table";

  const switchMode = useCallback((toTable: boolean) => go(switchModeSearch(search, toTable), { replace: true }), [search, go]);

  useEffect(() => {
    if (tableAsked && !layout.tableAllowed) switchMode(false);
  }, [tableAsked, layout.tableAllowed, switchMode]);

  const openFromTable = (ticket: TicketListItem) => go({ ...carriedKeys(search), ticketId: String(ticket.id) }, { cameFromTable: true });

  if (tableAsked && layout.tableAllowed) {
    return (
      <Suspense fallback={<Spinner className="m-auto" />}>
        <TableView operation={listOperation} search={search} go={go} onBackToList={() => switchMode(false)} onOpenTicket={openFromTable} />
      </Suspense>
    );
  }

  const selected = search.ticketId;
  const full = layout.mode === "full";
  return (
    <div className="flex h-full min-h-0 flex-1">
      {(full || !selected) && (
        <SectionBoundary label="The ticket list" className={cn(full ? "w-[400px] shrink-0" : "w-full")}>
          <TicketListPane
            operation={listOperation}
            search={search}
            go={go}
            tableAllowed={layout.tableAllowed}
            isMobile={layout.isMobile}
            onSwitchToTable={() => layout.tableAllowed && switchMode(true)}
            className={cn(full ? "w-[400px] shrink-0" : "w-full")}
          />
        </SectionBoundary>
      )}
      {(full || selected) && (
        <div className="flex min-h-0 min-w-0 flex-1 flex-col">
          {selected && user ? (
            <SectionBoundary label="The ticket" resetKey={selected} className="m-4">
              <TicketDetailPane
                key={selected}
                ticketId={selected}
                user={user}
                companies={companies}
                routePath={routePath}
                detailsDisplay={layout.detailsDisplay}
                detailsOpen={detailsOpen}
                setDetailsOpen={setDetailsOpen}
                isMobile={layout.isMobile}
                search={search}
                go={go}
              />
            </SectionBoundary>
          ) : (
            <NoTicketSelected />
          )}
        </div>
      )}
    </div>
  );
}
