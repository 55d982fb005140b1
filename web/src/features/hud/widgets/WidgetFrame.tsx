import type { ReactNode, Ref } from "react";
import { XIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";

interface WidgetFrameProps {
  title: string;
  count?: number;
  countTone?: "destructive";
  tools?: ReactNode;
  editing: boolean;
  onRemove: () => void;
  children: ReactNode;
  /** The scrolling body, for widgets that show only the cards in view. */
  bodyRef?: Ref<HTMLDivElement>;
}

/** A widget's card: heading with its count and tools, the remove button in edit mode, and a scrolling body. */
export function WidgetFrame({ title, count, countTone, tools, editing, onRemove, children, bodyRef }: WidgetFrameProps) {
  return (
    <section
      aria-label={title}
      data-testid="hud-widget"
      className="flex h-full flex-col overflow-hidden rounded-lg border bg-background shadow-sm"
    >
      <header className="flex items-center gap-2 border-b px-3 py-2">
        <h3 className="min-w-0 flex-1 truncate text-sm font-semibold">{title}</h3>
        {count !== undefined && (
          <Badge data-testid="widget-count" className={cn(countTone === "destructive" && "bg-destructive text-white")}>
            {count}
          </Badge>
        )}
        {editing && (
          <Button size="icon" variant="ghost" className="size-6" title="Remove Widget" aria-label="Remove Widget" onClick={onRemove}>
            <XIcon className="size-3" />
          </Button>
        )}
      </header>
      {tools && <div className="flex items-center gap-1 border-b px-2 py-1.5">{tools}</div>}
      <div ref={bodyRef} className="min-h-0 flex-1 overflow-y-auto p-2">
        {children}
      </div>
    </section>
  );
}

export function EmptyWidget({ title, detail }: { title: string; detail?: string }) {
  return (
    <div className="flex h-full flex-col items-center justify-center gap-1 text-center text-sm text-muted-foreground">
      <p>{title}</p>
      {detail && <p className="text-xs">{detail}</p>}
    </div>
  );
}
