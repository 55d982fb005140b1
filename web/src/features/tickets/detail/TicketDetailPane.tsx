import { useEffect, useRef, useState } from "react";
import { useRouter, useRouterState } from "@tanstack/react-router";
import { toast } from "sonner";
import { selectIsChatServiceAvailable, selectIsOfficeOpen } from "@/features/app-settings";
import { useAppSelector } from "@/lib/store";
import { Dialog, DialogContent, DialogTitle } from "@/components/ui/dialog";
import { Spinner } from "@/components/ui/spinner";
import type { Company, User } from "@/lib/session/types";
import { cn } from "@/lib/utils";
import { ticketApi } from "../api/ticketApi";
import type { StatusOption, TimelineItem } from "../api/ticketTypes";
import type { InboxSearch } from "../inbox/inboxAddress";
import type { InboxGo } from "../inbox/useInboxNavigation";
import { ClosedBanner } from "./ClosedBanner";
import { Composer } from "./Composer";
import { DetailsColumn } from "./DetailsColumn";
import { GetHelpMenu } from "./GetHelpMenu";
import { NotFoundView } from "./NotFoundView";
import { OpenChatsDialog } from "./OpenChatsDialog";
import { scrollToEnd } from "./scrollToEnd";
import { StatusMenu } from "./StatusMenu";
import { TicketCallMeDialog } from "./TicketCallMeDialog";
import { TicketHeader } from "./TicketHeader";
import { Timeline } from "./Timeline";
import { useContactOptions } from "./useContactOptions";
import { useTicketConversation } from "./useTicketConversation";

export interface TicketDetailPaneProps {
  ticketId: string;
  user: User;
  companies: Company[];
  routePath: string;
  detailsDisplay: "dialog" | "panel";
  detailsOpen: boolean;
  setDetailsOpen: (open: boolean) => void;
  isMobile: boolean;
  search: InboxSearch;
  go: InboxGo;
}

/** One ticket as a conversation, with its composer, status menu, details and contact options. */
export function TicketDetailPane({
  ticketId,
  user,
  companies,
  detailsDisplay,
  detailsOpen,
  setDetailsOpen,
  isMobile,
  search,
  go,
}: TicketDetailPaneProps) {
  const conversation = useTicketConversation(ticketId);
  const { ticket, setTicket, items, notFound, notFoundOn, statuses, loadCount } = conversation;
  const [busy, setBusy] = useState(false);
  const [callMeOpen, setCallMeOpen] = useState(false);
  const scrollRef = useRef<HTMLDivElement>(null);
  const inputRef = useRef<HTMLTextAreaElement>(null);
  const officeOpen = useAppSelector(selectIsOfficeOpen);
  const chatAvailable = useAppSelector(selectIsChatServiceAvailable);
  const router = useRouter();
  const cameFromTable = useRouterState({ select: (state) => Boolean((state.location.state as { cameFromTable?: boolean }).cameFromTable) });
  const contact = useContactOptions({ ticket, user, companies, setBusy, onNotFound: notFoundOn });

  useEffect(() => {
    if (loadCount === 0) return;
    const timer = setTimeout(() => {
      void scrollToEnd(scrollRef.current, false);
      inputRef.current?.focus();
    }, 100);
    return () => clearTimeout(timer);
  }, [loadCount]);

  // Leaving the narrow layout closes the sheet rather than turning it into an open column.
  const shownAs = useRef(detailsDisplay);
  useEffect(() => {
    if (shownAs.current === "dialog" && detailsDisplay === "panel") setDetailsOpen(false);
    shownAs.current = detailsDisplay;
  }, [detailsDisplay, setDetailsOpen]);

  if (notFound) return <NotFoundView ticketId={ticketId} />;
  if (!ticket || busy) return <Spinner className="m-auto size-8" />;

  const added = (entries: TimelineItem[]) => {
    conversation.append(entries);
    setTimeout(() => {
      void scrollToEnd(scrollRef.current, true);
      inputRef.current?.focus();
    }, 100);
  };

  const back = () => {
    if (cameFromTable) router.history.back();
    else go({ ...search, ticketId: undefined }, { replace: true });
  };

  const changeStatus = async (option: StatusOption) => {
    try {
      setTicket(await ticketApi.updateTicketStatus(ticket.id, option.id));
      toast.success("Ticket status updated");
    } catch (error) {
      if (!notFoundOn(error)) toast.error("Failed to update ticket status");
    }
  };

  return (
    <div className="@container flex min-h-0 flex-1 flex-col" data-testid="ticket-detail">
      <TicketHeader
        ticket={ticket}
        detailsDisplay={detailsDisplay}
        detailsOpen={detailsOpen}
        onToggleDetails={() => setDetailsOpen(!detailsOpen)}
        onBack={back}
        actions={
          <>
            <GetHelpMenu
              officeOpen={officeOpen}
              chatAvailable={chatAvailable}
              schedulingAllowed={Boolean(ticket.call_scheduling_available)}
              scheduling={contact.scheduling}
              onCallMe={() => setCallMeOpen(true)}
              onSchedule={() => void contact.schedule()}
              onChat={() => void contact.startChat()}
            />
            <StatusMenu current={ticket.status} statuses={statuses} onChoose={(option) => void changeStatus(option)} />
          </>
        }
      />
      <div className="flex min-h-0 flex-1">
        <div className="flex min-w-0 flex-1 flex-col">
          <Timeline
            scrollRef={scrollRef}
            items={items}
            ticketId={ticket.id}
            userEmail={user.email}
            isMobile={isMobile}
            hasMore={conversation.hasMore}
            loadingMore={conversation.loadingMore}
            loadMore={conversation.loadMore}
            onNotFound={notFoundOn}
          />
          {ticket.closed_flag ? (
            <ClosedBanner />
          ) : (
            <Composer ticketId={ticket.id} inputRef={inputRef} onAdded={added} onNotFound={notFoundOn} />
          )}
        </div>
        {detailsDisplay === "panel" && detailsOpen && (
          <aside className={cn("w-40 shrink-0 overflow-y-auto border-l min-[1536px]:w-80")}>
            <DetailsColumn ticket={ticket} />
          </aside>
        )}
      </div>
      {detailsDisplay === "dialog" && detailsOpen && (
        <Dialog open onOpenChange={setDetailsOpen}>
          <DialogContent className="left-auto right-0 top-0 h-full w-[250px] max-w-none translate-x-0 translate-y-0 rounded-none">
            <DialogTitle className="sr-only">Ticket details</DialogTitle>
            <DetailsColumn ticket={ticket} />
          </DialogContent>
        </Dialog>
      )}
      {callMeOpen && <TicketCallMeDialog ticket={ticket} onClose={() => setCallMeOpen(false)} onSubmit={contact.requestCallback} />}
      {contact.openChats && (
        <OpenChatsDialog
          count={contact.openChats.length}
          onCloseAndStart={() => void contact.closeChatsAndStart()}
          onStay={() => contact.setOpenChats(null)}
          onSeeExisting={() => contact.toChat()}
        />
      )}
    </div>
  );
}
