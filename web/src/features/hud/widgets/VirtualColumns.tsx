import type { ReactNode } from "react";
import { useVirtualizer } from "@tanstack/react-virtual";

interface VirtualColumnsProps<T> {
  items: T[];
  columns: number;
  /** The widget's scrolling body, once it is in the page. */
  scrollElement: HTMLDivElement | null;
  keyOf: (item: T) => string;
  /** `position`: the card's place among the cards shown, the first being 0. */
  render: (item: T, position: number) => ReactNode;
  /** A first guess at a card's height; cards are measured once shown. */
  cardHeight: number;
}

const GAP_PX = 8;

/**
 * Cards in `columns` columns of which only those in and near view exist. Each card keeps its key when the
 * order changes, so a card that moves is only placed anew, not rendered again.
 */
export function VirtualColumns<T>({ items, columns, scrollElement, keyOf, render, cardHeight }: VirtualColumnsProps<T>) {
  const virtualizer = useVirtualizer({
    count: items.length,
    lanes: columns,
    gap: GAP_PX,
    getScrollElement: () => scrollElement,
    estimateSize: () => cardHeight,
    getItemKey: (index) => keyOf(items[index]!),
    overscan: 3,
    // A card just placed takes its known size (or the guess) instead of reading its height, which would force
    // a layout per card; the resize observer reports the real height after the frame's own layout.
    measureElement: (element, entry, instance) => {
      const box = entry?.borderBoxSize?.[0];
      if (box) return Math.round(box.blockSize);
      return instance.itemSizeCache.get(instance.options.getItemKey(instance.indexFromElement(element))) ?? cardHeight;
    },
  });
  const cards = virtualizer.getVirtualItems();
  const first = cards[0]?.index ?? 0;
  const width = `calc((100% - ${(columns - 1) * GAP_PX}px) / ${columns})`;
  return (
    <div className="relative w-full" style={{ height: virtualizer.getTotalSize() }}>
      {cards.map((card) => (
        <div
          key={card.key}
          ref={virtualizer.measureElement}
          data-index={card.index}
          className="absolute top-0"
          style={{ width, left: `calc(${card.lane} * (${width} + ${GAP_PX}px))`, transform: `translateY(${card.start}px)` }}
        >
          {render(items[card.index]!, card.index - first)}
        </div>
      ))}
    </div>
  );
}
