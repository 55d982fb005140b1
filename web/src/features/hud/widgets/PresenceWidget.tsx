import { useMemo, useRef, useState } from "react";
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
import { STATUS_WORDS } from "../hudDefaults";
import { filterPresence } from "../wallboardRules";
import { AnimatedEntry, NameFilterBox } from "./AnimatedEntry";
import { ChoiceSection, toggled } from "./ChoiceMenu";
import { VirtualColumns } from "./VirtualColumns";
import { EmptyWidget, WidgetFrame } from "./WidgetFrame";
import type { WidgetProps } from "./widgetData";

const columnsText = (n: number) => `${n} ${n === 1 ? "Column" : "Columns"}`;

export function PresenceWidget({ widget, context, onChange, onRemove }: WidgetProps) {
  const [queues, setQueues] = useState<string[]>([]);
  const statuses = widget.statusFilter ?? [];
  const columns = widget.columnCount ?? 1;
  const { statusFilter, nameFilter } = widget;
  const shown = useMemo(
    () => filterPresence(context.presence, { statusFilter, nameFilter }, queues),
    [context.presence, statusFilter, nameFilter, queues],
  );
  const body = useRef<HTMLDivElement>(null);
  const chosenCount = statuses.length + queues.length;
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
              onToggle={(word) => onChange({ statusFilter: toggled(statuses, word) })}
            />
            <DropdownMenuSeparator />
            <ChoiceSection
              title="Queues"
              options={context.hudQueues.map((queue) => queue.name)}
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
                <DropdownMenuItem key={n} onSelect={() => onChange({ columnCount: n })}>
                  {columnsText(n)}
                </DropdownMenuItem>
              ))}
            </DropdownMenuContent>
          </DropdownMenu>
        </>
      }
    >
      {shown.length === 0 ? (
        <EmptyWidget title="No users match the current filters" />
      ) : (
        <VirtualColumns
          items={shown}
          columns={columns}
          scrollRef={body}
          cardHeight={54}
          keyOf={([key]) => key}
          render={([key, entry], index) => {
            const changed = context.changed.has(key);
            return (
              <AnimatedEntry changed={changed} leaving={context.leavingKeys.has(key)} position={index}>
                <HudAgentCard
                  presenceKey={key}
                  entry={entry}
                  changed={changed}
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
