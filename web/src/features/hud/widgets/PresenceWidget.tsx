import { useCallback, useMemo, useState } from "react";
import { Columns3Icon, FilterIcon } from "lucide-react";
import { PresenceMenu } from "@/components/PresenceMenu";
import { Button } from "@/components/ui/button";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/ui/dropdown-menu";
import { HudAgentCard } from "../cards/HudAgentCard";
import { useFeed } from "../components/useHudFeed";
import { STATUS_WORDS } from "../hudDefaults";
import type { HudWidget } from "../hudTypes";
import { filterPresence } from "../wallboardRules";
import { AnimatedEntry, NameFilterBox } from "./AnimatedEntry";
import { ChoiceSection, toggled } from "./ChoiceMenu";
import { VirtualColumns } from "./VirtualColumns";
import { EmptyWidget, WidgetFrame } from "./WidgetFrame";
import type { WidgetProps } from "./widgetData";

const columnsText = (n: number) => `${n} ${n === 1 ? "Column" : "Columns"}`;
const NO_STATUSES: string[] = [];

export function PresenceWidget({ widget, context, onChange, onRemove }: WidgetProps) {
  const { feed } = context;
  const presence = useFeed(feed, (state) => state.shownPresence);
  const marks = useFeed(feed, (state) => state.marks);
  const leavingKeys = useFeed(feed, (state) => state.leavingKeys);
  const hudQueues = useFeed(feed, (state) => state.hudQueues);
  const [queues, setQueues] = useState<string[]>([]);
  const statuses = widget.statusFilter ?? NO_STATUSES;
  const columns = widget.columnCount ?? 1;
  const { statusFilter, nameFilter, id } = widget;
  const shown = useMemo(() => filterPresence(presence, { statusFilter, nameFilter }, queues), [presence, statusFilter, nameFilter, queues]);
  // State, not a ref: the cards can be placed only once the body is in the page, which renders them again.
  const [body, setBody] = useState<HTMLDivElement | null>(null);
  const change = useCallback((patch: Partial<HudWidget>) => onChange(id, patch), [onChange, id]);
  const chosenCount = statuses.length + queues.length;
  // The tools do not follow the feed: a push renders the count and the cards, not the menus.
  const tools = useMemo(
    () => (
      <>
        <NameFilterBox value={nameFilter} onChange={(text) => change({ nameFilter: text })} />
        <PresenceMenu
          className="max-h-96 overflow-y-auto"
          trigger={
            <Button size="sm" variant="outline" className="h-7" title="Status & Queue Filters">
              <FilterIcon className="size-3" />
              <span className="hidden xl:inline">Filter</span>
              {chosenCount > 0 && <span>{chosenCount}</span>}
            </Button>
          }
        >
          <ChoiceSection
            title="Presence Status"
            options={STATUS_WORDS}
            chosen={statuses}
            onToggle={(word) => change({ statusFilter: toggled(statuses, word) })}
          />
          <DropdownMenuSeparator />
          <ChoiceSection
            title="Queues"
            options={hudQueues.map((queue) => queue.name)}
            chosen={queues}
            onToggle={(name) => setQueues((list) => toggled(list, name))}
            empty={<p className="px-2 py-1 text-xs text-muted-foreground">Loading queues...</p>}
          />
        </PresenceMenu>
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button size="sm" variant="outline" className="h-7" title={columnsText(columns)}>
              <Columns3Icon className="size-3" />
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent>
            <DropdownMenuLabel>Columns</DropdownMenuLabel>
            {[1, 2, 3, 4, 5, 6].map((n) => (
              <DropdownMenuItem key={n} onSelect={() => change({ columnCount: n })}>
                {columnsText(n)}
              </DropdownMenuItem>
            ))}
          </DropdownMenuContent>
        </DropdownMenu>
      </>
    ),
    [nameFilter, chosenCount, statuses, hudQueues, queues, columns, change],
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
        <EmptyWidget title="No users match the current filters" />
      ) : (
        <VirtualColumns
          items={shown}
          columns={columns}
          scrollElement={body}
          cardHeight={54}
          keyOf={([key]) => key}
          render={([key, entry], position) => {
            const mark = marks.get(key);
            return (
              <AnimatedEntry mark={mark} leaving={leavingKeys.has(key)} position={position}>
                <HudAgentCard
                  presenceKey={key}
                  entry={entry}
                  changed={mark !== undefined}
                  onTransferDrop={context.onTransferDrop}
                  onSupervise={context.onSupervise}
                />
              </AnimatedEntry>
            );
          }}
        />
      )}
    </WidgetFrame>
  );
}
