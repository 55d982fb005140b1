import { useState, type KeyboardEvent, type ReactNode } from "react";
import { Input } from "@/components/ui/input";
import { cn } from "@/lib/utils";

interface Props<T> {
  placeholder: string;
  heading: string;
  search: string;
  onSearch: (search: string) => void;
  items: T[];
  loading: boolean;
  loadingText: string;
  emptyText: string;
  itemKey: (item: T) => string | number;
  renderItem: (item: T) => ReactNode;
  onChoose: (item: T) => void;
  onClose: () => void;
  /** Backspace in an empty search. */
  onBackspaceEmpty?: () => void;
  headerAction?: ReactNode;
}

/** A searched list the keyboard loops through; the back end does the filtering. */
export function PickerList<T>(props: Props<T>) {
  const { placeholder, heading, search, onSearch, items, loading, loadingText, emptyText, itemKey, renderItem, onChoose, onClose } = props;
  const [highlight, setHighlight] = useState(0);
  const [lastItems, setLastItems] = useState(items);
  if (lastItems !== items) {
    setLastItems(items);
    setHighlight(0);
  }
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    const count = items.length;
    if (event.key === "ArrowDown" && count > 0) setHighlight((highlight + 1) % count);
    else if (event.key === "ArrowUp" && count > 0) setHighlight((highlight - 1 + count) % count);
    else if (event.key === "Enter") {
      const item = items[highlight];
      if (item) onChoose(item);
    } else if (event.key === "Escape") onClose();
    else if (event.key === "Backspace" && search === "" && props.onBackspaceEmpty) props.onBackspaceEmpty();
    else return;
    event.preventDefault();
  };
  return (
    <div className="flex flex-col gap-2">
      <Input autoFocus placeholder={placeholder} value={search} onChange={(event) => onSearch(event.target.value)} onKeyDown={onKeyDown} />
      <div className="flex items-center justify-between px-1">
        <span className="text-xs font-semibold text-muted-foreground">{heading}</span>
        {props.headerAction}
      </div>
      {loading ? (
        <p className="px-1 py-2 text-sm text-muted-foreground">{loadingText}</p>
      ) : items.length === 0 ? (
        <p className="px-1 py-2 text-sm text-muted-foreground">{emptyText}</p>
      ) : (
        <ul role="listbox" aria-label={heading} className="max-h-60 overflow-y-auto">
          {items.map((item, index) => (
            <li
              key={itemKey(item)}
              role="option"
              aria-selected={index === highlight}
              onMouseEnter={() => setHighlight(index)}
              onMouseDown={(event) => event.preventDefault()}
              onClick={() => onChoose(item)}
              className={cn("cursor-pointer rounded px-2 py-1.5 text-sm", index === highlight && "bg-muted")}
            >
              {renderItem(item)}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
