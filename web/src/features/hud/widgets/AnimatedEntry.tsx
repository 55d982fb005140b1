import type { ReactNode } from "react";
import { Input } from "@/components/ui/input";

/**
 * A card's slot in a widget: new and changed cards slide in one after another, departing ones slide out.
 * Plain CSS animations, and only on the cards that move: a still card costs nothing.
 */
export function AnimatedEntry({
  changed,
  leaving,
  position,
  children,
}: {
  changed: boolean;
  leaving: boolean;
  position: number;
  children: ReactNode;
}) {
  if (leaving) return <div className="animate-[hud-slide-out_0.4s_ease-in_forwards]">{children}</div>;
  if (changed)
    return (
      <div className="animate-[hud-slide-in_0.3s_ease-out_both]" style={{ animationDelay: `${position * 60}ms` }}>
        {children}
      </div>
    );
  return <div>{children}</div>;
}

/** The widget's "Filter..." box, saved with the tab on every keystroke. */
export function NameFilterBox({ value, onChange }: { value: string | undefined; onChange: (text: string) => void }) {
  return <Input className="h-7 text-xs" placeholder="Filter..." value={value ?? ""} onChange={(event) => onChange(event.target.value)} />;
}
