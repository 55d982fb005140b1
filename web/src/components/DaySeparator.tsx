import { useEffect, useRef, useState } from "react";
import { format } from "date-fns";
import { cn } from "@/lib/utils";

interface Props {
  day: Date;
  /** Where the separator sticks, below whatever banner sits above the timeline. */
  top?: number;
}

/** A timeline's day heading; it sticks while its day scrolls past and drops its rule line then. */
export function DaySeparator({ day, top = 0 }: Props) {
  const ref = useRef<HTMLDivElement>(null);
  const [stuck, setStuck] = useState(false);

  useEffect(() => {
    const element = ref.current;
    if (!element || typeof IntersectionObserver === "undefined") return;
    // Stuck means pressed against the top of the scrolling timeline, so it is cut by the 1 px margin.
    const observer = new IntersectionObserver(([entry]) => setStuck((entry?.intersectionRatio ?? 1) < 1), {
      root: scrollParent(element),
      threshold: [1],
      rootMargin: `-${top + 1}px 0px 0px 0px`,
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [top]);

  return (
    <div ref={ref} data-slot="day-separator" role="separator" className="sticky z-10 flex items-center gap-3 py-2" style={{ top }}>
      <span className={cn("h-px flex-1 bg-border transition-opacity", stuck && "opacity-0")} />
      <span className="rounded-full border bg-background px-3 py-0.5 text-xs font-medium text-muted-foreground shadow-sm">
        {format(day, "EEEE, MMMM d, yyyy")}
      </span>
      <span className={cn("h-px flex-1 bg-border transition-opacity", stuck && "opacity-0")} />
    </div>
  );
}

function scrollParent(element: HTMLElement): HTMLElement | null {
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    if (/(auto|scroll)/.test(getComputedStyle(parent).overflowY)) return parent;
  }
  return null;
}
