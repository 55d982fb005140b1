import { useId, type KeyboardEvent } from "react";

export const OPEN_ROW_HINT = "Press Enter to open";

// Rows are reached with Tab like any control and show the ring only for the keyboard.
export const OPENABLE_ROW_CLASS = "cursor-pointer focus-visible:outline-2 focus-visible:-outline-offset-2 focus-visible:outline-ring";

/**
 * Keyboard for a row that opens something on click: Enter or Space opens it, the up and down arrows move to the
 * row above or below. Keys pressed on a control inside the row stay that control's.
 */
export function onOpenableRowKey(event: KeyboardEvent<HTMLElement>, open: () => void): void {
  const row = event.currentTarget;
  if (event.target !== row) return;
  if (event.key === "Enter" || event.key === " ") {
    event.preventDefault();
    open();
    return;
  }
  if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
  const next = event.key === "ArrowDown" ? row.nextElementSibling : row.previousElementSibling;
  if (next instanceof HTMLElement && next.tabIndex >= 0) {
    event.preventDefault();
    next.focus();
  }
}

/** The props that make a row openable by keyboard and tell screen readers so, and the hidden hint they point at. */
export function useOpenableRows() {
  const hintId = useId();
  return {
    hint: (
      <span id={hintId} hidden>
        {OPEN_ROW_HINT}
      </span>
    ),
    rowProps: (open: () => void) => ({
      tabIndex: 0,
      "aria-describedby": hintId,
      onClick: open,
      onKeyDown: (event: KeyboardEvent<HTMLElement>) => onOpenableRowKey(event, open),
    }),
  };
}
