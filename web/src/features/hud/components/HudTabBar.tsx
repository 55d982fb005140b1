import { useRef, useState, type KeyboardEvent } from "react";
import { CheckIcon, ChevronLeftIcon, ChevronRightIcon, PlusIcon, RotateCcwIcon, XIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { cn } from "@/lib/utils";
import { parseRotationInterval } from "../rotation";
import type { DashboardTabs } from "./useDashboardTabs";
import type { useRotation } from "./useRotation";

interface HudTabBarProps {
  tabs: DashboardTabs;
  rotation: ReturnType<typeof useRotation>;
  onStep: (by: number) => void;
}

/** The dashboards as tabs: show, rename, reorder by dragging, add, close and restore, step and rotate. */
export function HudTabBar({ tabs, rotation, onStep }: HudTabBarProps) {
  const [renaming, setRenaming] = useState<{ id: string; name: string } | null>(null);
  const [adding, setAdding] = useState<string | null>(null);
  const [dragged, setDragged] = useState<string | null>(null);
  const several = tabs.tabs.length > 1;
  const tabList = useRef<HTMLDivElement>(null);

  // The keyboard closes a tab from the tab itself (the cross beside it is for the pointer) and goes on to the tab shown next.
  const closeOnDelete = (event: KeyboardEvent, id: string) => {
    if (!several || event.key !== "Delete") return;
    tabs.closeTab(id);
    setTimeout(() => tabList.current?.querySelector<HTMLElement>('[role="tab"][aria-selected="true"]')?.focus());
  };

  const finishRename = () => {
    if (renaming && renaming.name.trim()) tabs.renameTab(renaming.id, renaming.name.trim());
    setRenaming(null);
  };
  const finishAdd = () => {
    if (adding?.trim()) tabs.addTab(adding.trim());
    setAdding(null);
  };

  return (
    <div className="flex flex-wrap items-center gap-1 border-b px-2 py-1">
      {/* Only the tabs belong to the tab list; the controls around it sit beside it. */}
      <div ref={tabList} className="flex flex-wrap items-center gap-1" role="tablist" aria-label="Dashboards">
        {tabs.tabs.map((tab) => (
          <div
            key={tab.id}
            draggable={!renaming}
            onDragStart={() => setDragged(tab.id)}
            onDragOver={(event) => event.preventDefault()}
            onDrop={() => {
              if (dragged) tabs.moveTab(dragged, tab.id);
              setDragged(null);
            }}
            className={cn(
              "flex items-center rounded-md border text-sm",
              tab.id === tabs.active.id ? "bg-accent font-medium" : "bg-background",
            )}
          >
            {renaming?.id === tab.id ? (
              <Input
                autoFocus
                aria-label="Tab name"
                title="Press Enter to save, Escape to cancel"
                className="h-7 w-36"
                value={renaming.name}
                onChange={(event) => setRenaming({ id: tab.id, name: event.target.value })}
                onBlur={finishRename}
                onKeyDown={(event) => {
                  if (event.key === "Enter") finishRename();
                  if (event.key === "Escape") setRenaming(null);
                }}
              />
            ) : (
              <button
                type="button"
                role="tab"
                aria-selected={tab.id === tabs.active.id}
                aria-keyshortcuts={several ? "Delete" : undefined}
                title="Double-click to rename, drag to reorder"
                className="px-3 py-1"
                onClick={() => tabs.showTab(tab.id)}
                onDoubleClick={() => setRenaming({ id: tab.id, name: tab.name })}
                onKeyDown={(event) => closeOnDelete(event, tab.id)}
              >
                {tab.name}
              </button>
            )}
            {several && (
              <button
                type="button"
                aria-hidden
                tabIndex={-1}
                title={`Close ${tab.name}`}
                className="px-1 opacity-60 hover:opacity-100"
                onClick={() => tabs.closeTab(tab.id)}
              >
                <XIcon className="size-3" />
              </button>
            )}
          </div>
        ))}
      </div>
      {adding === null ? (
        <Button
          size="icon"
          variant="ghost"
          className="size-7"
          title="Add new dashboard"
          aria-label="Add new dashboard"
          onClick={() => setAdding("")}
        >
          <PlusIcon className="size-4" />
        </Button>
      ) : (
        <div className="flex items-center gap-1">
          <Input
            autoFocus
            className="h-7 w-36"
            placeholder="Tab name..."
            value={adding}
            onChange={(event) => setAdding(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") finishAdd();
              if (event.key === "Escape") setAdding(null);
            }}
          />
          <Button size="icon" variant="ghost" className="size-7" aria-label="Create tab" onClick={finishAdd}>
            <CheckIcon className="size-4" />
          </Button>
          <Button size="icon" variant="ghost" className="size-7" aria-label="Cancel new tab" onClick={() => setAdding(null)}>
            <XIcon className="size-4" />
          </Button>
        </div>
      )}
      {tabs.closedTab && (
        <Button size="sm" variant="outline" className="h-7" title={`Restore deleted tab: ${tabs.closedTab.name}`} onClick={tabs.restoreTab}>
          <RotateCcwIcon className="size-3" />
          Restore Tab
        </Button>
      )}
      {several && (
        <div className="ml-auto flex items-center gap-1">
          <Button size="icon" variant="ghost" className="size-7" title="Previous Tab" aria-label="Previous Tab" onClick={() => onStep(-1)}>
            <ChevronLeftIcon className="size-4" />
          </Button>
          <Button size="icon" variant="ghost" className="size-7" title="Next Tab" aria-label="Next Tab" onClick={() => onStep(1)}>
            <ChevronRightIcon className="size-4" />
          </Button>
          <Button
            size="sm"
            variant={rotation.rotating ? "default" : "outline"}
            className="h-7"
            title={rotation.rotating ? "Stop Auto-rotation" : "Start Auto-rotation"}
            onClick={() => rotation.setRotating(!rotation.rotating)}
          >
            {rotation.rotating ? `${rotation.secondsLeft}s` : "Auto"}
          </Button>
          {rotation.rotating && (
            <Input
              type="number"
              min={5}
              max={300}
              title="Rotation interval (seconds)"
              aria-label="Rotation interval (seconds)"
              className="h-7 w-20"
              defaultValue={rotation.interval}
              onBlur={(event) => {
                const seconds = parseRotationInterval(event.target.value);
                event.target.value = String(seconds);
                rotation.setInterval(seconds);
              }}
              onKeyDown={(event) => event.key === "Enter" && event.currentTarget.blur()}
            />
          )}
        </div>
      )}
    </div>
  );
}
