import { useMemo, useRef, useState } from "react";
import { FilterIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuSeparator, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";
import { HudCallCard } from "../cards/HudCallCard";
import { HudChatCard } from "../cards/HudChatCard";
import { ACTIVITY_TYPES, filterQueueItems, queueItemKey } from "../wallboardRules";
import { AnimatedEntry, NameFilterBox } from "./AnimatedEntry";
import { ChoiceSection, toggled } from "./ChoiceMenu";
import { VirtualColumns } from "./VirtualColumns";
import { EmptyWidget, WidgetFrame } from "./WidgetFrame";
import type { WidgetProps } from "./widgetData";

export function QueueActivityWidget({ widget, context, onChange, onRemove }: WidgetProps) {
  const [types, setTypes] = useState<string[]>([]);
  const [queues, setQueues] = useState<string[]>([]);
  const nameFilter = widget.nameFilter ?? "";
  const shown = useMemo(() => filterQueueItems(context.items, nameFilter, types, queues), [context.items, nameFilter, types, queues]);
  const body = useRef<HTMLDivElement>(null);
  return (
    <WidgetFrame
      title={widget.title}
      count={shown.length}
      editing={context.editing}
      onRemove={onRemove}
      bodyRef={body}
      tools={
        <>
          <NameFilterBox value={widget.nameFilter} onChange={(nameFilter) => onChange({ nameFilter })} />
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
                options={[...context.hudQueues.map((queue) => queue.name), "Chat"]}
                chosen={queues}
                onToggle={(name) => setQueues((list) => toggled(list, name))}
              />
            </DropdownMenuContent>
          </DropdownMenu>
        </>
      }
    >
      {shown.length === 0 ? (
        <EmptyWidget title="No calls or chats in queue" detail="Calls and chats will appear here when active" />
      ) : (
        <VirtualColumns
          items={shown}
          columns={1}
          scrollRef={body}
          cardHeight={96}
          keyOf={queueItemKey}
          render={(item, index) => {
            const key = queueItemKey(item);
            const changed = context.changed.has(key);
            const first = context.firstInQueue.has(key);
            return (
              <AnimatedEntry changed={changed} leaving={context.leavingKeys.has(key)} position={index}>
                {item.activity_type === "call" ? (
                  <HudCallCard call={item} changed={changed} firstInQueue={first} />
                ) : (
                  <HudChatCard chat={item} changed={changed} firstInQueue={first} />
                )}
              </AnimatedEntry>
            );
          }}
        />
      )}
    </WidgetFrame>
  );
}
