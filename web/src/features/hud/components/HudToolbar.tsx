import { useState, type ReactNode } from "react";
import { MaximizeIcon, PencilIcon, PlusIcon, RefreshCwIcon, Trash2Icon, Undo2Icon, WifiIcon, WifiOffIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";
import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";
import { useWallClock } from "@/lib/wallClock";
import type { HudFeedStore } from "../hudFeedStore";
import { updatedAgo } from "../wallboardRules";
import { useFeed } from "./useHudFeed";

function UpdatedAgo({ feed }: { feed: HudFeedStore }) {
  const last = useFeed(feed, (state) => state.lastUpdate);
  return <>{useWallClock((now) => updatedAgo(last, now))}</>;
}

/** The counts follow the feed on their own, so a push renders these few words and not the toolbar. */
function FeedCounts({ feed }: { feed: HudFeedStore }) {
  const users = useFeed(feed, (state) => Object.keys(state.presence ?? {}).length);
  const calls = useFeed(feed, (state) => state.calls.length);
  const chats = useFeed(feed, (state) => state.chats.length);
  return (
    <>
      <span data-testid="hud-users">
        {users}
        <span className="hidden sm:inline"> users</span>
      </span>
      <span data-testid="hud-queue-counts">
        <span className="hidden sm:inline">
          {calls} {calls === 1 ? "call" : "calls"}, {chats} {chats === 1 ? "chat" : "chats"}
        </span>
        <span className="sm:hidden">{calls + chats}</span>
      </span>
    </>
  );
}

function RefreshButton({ feed, onRefresh }: { feed: HudFeedStore; onRefresh: () => void }) {
  const loading = useFeed(feed, (state) => state.loading);
  return (
    <Button size="sm" variant="outline" disabled={loading} onClick={onRefresh}>
      <RefreshCwIcon className={cn("size-4", loading && "animate-spin")} />
      Refresh
    </Button>
  );
}

const WIDGET_TYPES: [string, string][] = [
  ["presence", "Presence Widget"],
  ["queueActivity", "Queue Activity"],
  ["stats", "Statistics"],
  ["alerts", "Alerts"],
];

interface HudToolbarProps {
  layoutName: string | null;
  feed: HudFeedStore;
  connected: boolean;
  editing: boolean;
  undo: { can: boolean; count: number; hint: string; run: () => void };
  layoutsMenu: ReactNode;
  onRefresh: () => void;
  onAddWidget: (type: string) => void;
  onClearAll: () => void;
  onFullscreen: () => void;
  onToggleEdit: () => void;
}

export function HudToolbar(props: HudToolbarProps) {
  const [clearing, setClearing] = useState(false);
  return (
    <div className={cn("flex flex-wrap items-center gap-2 border-b px-3 py-2 text-sm", props.editing && "bg-primary/10")}>
      <div className="flex flex-1 flex-wrap items-center gap-3">
        {props.layoutName && <Badge>{props.layoutName}</Badge>}
        <FeedCounts feed={props.feed} />
        <span className={cn("flex items-center gap-1", props.connected ? "text-green-600" : "text-red-600")} data-testid="hud-connection">
          {props.connected ? <WifiIcon className="size-4" /> : <WifiOffIcon className="size-4" />}
          {props.connected ? "Connected" : "Disconnected"}
        </span>
        <span className="text-muted-foreground" data-testid="hud-updated">
          Updated: <UpdatedAgo feed={props.feed} />
        </span>
      </div>
      <div className="flex flex-wrap items-center gap-1">
        <RefreshButton feed={props.feed} onRefresh={props.onRefresh} />
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button size="sm" variant="outline">
              <PlusIcon className="size-4" />
              Add Widget
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent>
            <DropdownMenuLabel>Widget Types</DropdownMenuLabel>
            {WIDGET_TYPES.map(([type, label]) => (
              <DropdownMenuItem key={type} onSelect={() => props.onAddWidget(type)}>
                {label}
              </DropdownMenuItem>
            ))}
          </DropdownMenuContent>
        </DropdownMenu>
        {props.layoutsMenu}
        {props.editing && (
          <>
            <Button size="sm" variant="outline" onClick={() => setClearing(true)}>
              <Trash2Icon className="size-4" />
              Clear All
            </Button>
            <Button size="sm" variant="outline" disabled={!props.undo.can} title={props.undo.hint} onClick={props.undo.run}>
              <Undo2Icon className="size-4" />
              Undo
              {props.undo.count > 0 && <Badge>{props.undo.count}</Badge>}
            </Button>
          </>
        )}
        <Button size="sm" variant="outline" title="Toggle Fullscreen (F11)" onClick={props.onFullscreen}>
          <MaximizeIcon className="size-4" />
          Fullscreen
        </Button>
        <Button size="sm" variant={props.editing ? "default" : "outline"} onClick={props.onToggleEdit}>
          <PencilIcon className="size-4" />
          {props.editing ? "Exit Edit Mode" : "Edit Layout"}
        </Button>
      </div>
      <ConfirmDialog
        open={clearing}
        onOpenChange={setClearing}
        title="Clear All Widgets"
        description="Are you sure you want to remove all widgets from the current dashboard? This will create a completely empty dashboard."
        confirmText="Clear All"
        onConfirm={props.onClearAll}
      />
    </div>
  );
}
