import { useCallback, type ReactNode, type UIEvent } from "react";
import { Spinner } from "@/components/ui/spinner";
import type { ChatConsoleModel } from "./useChatConsole";
import { ChatListRow } from "./ChatListRow";
import { TimeFilterChoice } from "./TimeFilterChoice";
import { SegmentedTabs } from "./SegmentedTabs";

const SCROLL_MARGIN_PX = 100;

interface Props {
  model: ChatConsoleModel;
  /** Customers: the "Chat with us" button; staff: the queue sign-in control. */
  headerStart: ReactNode;
  /** Staff: the agents list under the chats. */
  footer?: ReactNode;
  customerName?: string;
}

const CHAT_TABS = [
  ["all", "All Chats"],
  ["my", "My Chats"],
] as const;

export function ChatListPane({ model, headerStart, footer, customerName }: Props) {
  const { controller, state, customer, tab, timeFilter, changeTab, changeTimeFilter } = model;
  const onPick = useCallback((id: number) => controller.pick(id), [controller]);
  const onScroll = (event: UIEvent<HTMLDivElement>) => {
    const list = event.currentTarget;
    if (list.scrollHeight - list.scrollTop - list.clientHeight <= SCROLL_MARGIN_PX) controller.loadNextPage();
  };
  return (
    <section aria-label="Chats" className="flex h-full min-h-0 flex-col">
      <div className="flex flex-col gap-2 border-b p-3">
        {customer ? (
          <div className="flex items-center justify-between gap-2">
            {headerStart}
            <TimeFilterChoice value={timeFilter} onChange={changeTimeFilter} />
          </div>
        ) : (
          <>
            {headerStart}
            <div className="flex items-center justify-between gap-2">
              <SegmentedTabs value={tab} tabs={CHAT_TABS} onChange={changeTab} />
              <TimeFilterChoice value={timeFilter} onChange={changeTimeFilter} />
            </div>
          </>
        )}
      </div>
      <div data-testid="chat-list" className="relative min-h-0 flex-1 overflow-y-auto" onScroll={onScroll}>
        {state.listLoading && (
          <div className="flex justify-center p-6">
            <Spinner />
          </div>
        )}
        <ul>
          {state.chats.map((chat) => (
            <ChatListRow key={chat.id} chat={chat} selected={chat.id === state.selectedId} customerName={customerName} onPick={onPick} />
          ))}
        </ul>
        {state.appending && (
          <div className="flex justify-center p-3">
            <Spinner className="size-4" />
          </div>
        )}
      </div>
      {footer}
    </section>
  );
}
