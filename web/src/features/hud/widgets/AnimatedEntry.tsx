import type { ReactNode } from "react";
import { Input } from "@/components/ui/input";
import type { CardMark } from "../hudFeedStore";

const STAGGER_MS = 60;
// The last card of a stagger still ends its slide within its change mark: a card far down a long list is
// never hidden for seconds behind the cards above it.
const LAST_STAGGER_POSITION = 11;

/**
 * A card's slot in a widget: new and changed cards slide in one after another, departing ones slide out.
 * `position` counts from the first card shown. Plain CSS animations, and only on the cards that move.
 */
export function AnimatedEntry({
  mark,
  leaving,
  position,
  children,
}: {
  mark: CardMark | undefined;
  leaving: boolean;
  position: number;
  children: ReactNode;
}) {
  if (leaving) return <div className="animate-[hud-slide-out_0.4s_ease-in_forwards]">{children}</div>;
  if (mark)
    return (
      <div
        className="animate-[hud-slide-in_0.3s_ease-out_both]"
        style={{ animationDelay: `${Math.min(position, LAST_STAGGER_POSITION) * STAGGER_MS}ms` }}
      >
        {children}
      </div>
    );
  return <div>{children}</div>;
}

/** The widget's "Filter..." box, saved with the tab on every keystroke. */
export function NameFilterBox({ value, onChange }: { value: string | undefined; onChange: (text: string) => void }) {
  return <Input className="h-7 text-xs" placeholder="Filter..." value={value ?? ""} onChange={(event) => onChange(event.target.value)} />;
}
