import { useCallback, useMemo, useState } from "react";
import { FilterIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuSeparator, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";
import { HudCallCard } from "../cards/HudCallCard";
import { HudChatCard } from "../cards/HudChatCard";
import { useFeed } from "../components/useHudFeed";
import { ACTIVITY_TYPES, filterQueueItems, queueItemKey } from "../wallboardRules";
import { AnimatedEntry, NameFilterBox } from "./AnimatedEntry";
import { ChoiceSection, toggled } from "./ChoiceMenu";
import { VirtualColumns } from "./VirtualColumns";
import { EmptyWidget, WidgetFrame } from "./WidgetFrame";
import type { WidgetProps } from "./widgetData";

export function QueueActivityWidget({ widget, context, onChange, onRemove }: WidgetProps) {
  const { feed } = context;
  const items = useFeed(feed, (state) => state.items);
  const marks = useFeed(feed, (state) => state.marks);
  const leavingKeys = useFeed(feed, (state) => state.leavingKeys);
  const firstInQueue = useFeed(feed, (state) => state.firstInQueue);
  const hudQueues = useFeed(feed, (state) => state.hudQueues);
  const [types, setTypes] = useState<string[]>([]);
  const [queues, setQueues] = useState<string[]>([]);
  const nameFilter = widget.nameFilter ?? "";
  const shown = useMemo(() => filterQueueItems(items, nameFilter, types, queues), [items, nameFilter, types, queues]);
  // State, not a ref: the cards can be placed only once the body is in the page, which renders them again.
  const [body, setBody] = useState<HTMLDivElement | null>(null);
  const { id } = widget;
  const changeFilter = useCallback((text: string) => onChange(id, { nameFilter: text }), [onChange, id]);
  // The tools do not follow the feed: a push renders the count and the cards, not the menu.
  const tools = useMemo(
    () => (
      <>
        <NameFilterBox value={nameFilter} onChange={changeFilter} />
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button size="sm" variant="outline" className="h-7" title="Activity & Queue Filters">
              <FilterIcon className="size-3" />
              {types.length + queues.length > 0 && <span>{types.length + queues.length}</span>}
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent>
            <ChoiceSection
              title="Activity Types"
              options={ACTIVITY_TYPES}
              chosen={types}
              onToggle={(type) => setTypes((list) => toggled(list, type))}
            />
            <DropdownMenuSeparator />
            <ChoiceSection
              title="Queues"
              options={[...hudQueues.map((queue) => queue.name), "Chat"]}
              chosen={queues}
              onToggle={(name) => setQueues((list) => toggled(list, name))}
            />
          </DropdownMenuContent>
        </DropdownMenu>
      </>
    ),
    [nameFilter, changeFilter, types, queues, hudQueues],
  );
  return (
    <WidgetFrame
      title={widget.title}
      count={shown.length}
      editing={context.editing}
      onRemove={() => onRemove(widget)}
      bodyRef={setBody}
      tools={tools}
    >
      {shown.length === 0 ? (
        <EmptyWidget title="No calls or chats in queue" detail="Calls and chats will appear here when active" />
      ) : (
        <VirtualColumns
          items={shown}
          columns={1}
          scrollElement={body}
          cardHeight={96}
          keyOf={queueItemKey}
          render={(item, position) => {
            const key = queueItemKey(item);
            const mark = marks.get(key);
            const first = firstInQueue.has(key);
            return (
              <AnimatedEntry mark={mark} leaving={leavingKeys.has(key)} position={position}>
                {item.activity_type === "call" ? (
                  <HudCallCard call={item} changed={mark !== undefined} firstInQueue={first} />
                ) : (
                  <HudChatCard chat={item} changed={mark !== undefined} firstInQueue={first} />
                )}
              </AnimatedEntry>
            );
          }}
        />
      )}
    </WidgetFrame>
  );
}
