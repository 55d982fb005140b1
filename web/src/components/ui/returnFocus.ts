import { useRef, type FocusEvent } from "react";

/**
 * A tab selects itself when it takes focus, so a tab that asked to be selected and was refused (a dialog about
 * unsaved changes, cancelled) would ask again at once; focus goes to the tab that stays selected instead.
 */
function landingFor(opener: HTMLElement): HTMLElement {
  if (opener.getAttribute("role") !== "tab" || opener.getAttribute("aria-selected") === "true") return opener;
  return opener.closest('[role="tablist"]')?.querySelector<HTMLElement>('[role="tab"][aria-selected="true"]') ?? opener;
}

interface Handlers {
  onFocusCapture?: (event: FocusEvent<HTMLDivElement>) => void;
  onCloseAutoFocus?: (event: Event) => void;
}

/**
 * Focus back to what opened a dialog once it closes, by Escape, Cancel or a click outside. Radix returns it only
 * to its own trigger element, and most dialogs here open from a plain button through state, so focus fell to the
 * page body. The opener is the element focus came from when it first entered the dialog; focus that has already
 * moved on elsewhere (a non-modal panel) is left where it is.
 */
export function useReturnFocus({ onFocusCapture, onCloseAutoFocus }: Handlers = {}): Required<Handlers> {
  // undefined until focus first enters the dialog in this opening.
  const opener = useRef<HTMLElement | null | undefined>(undefined);
  return {
    onFocusCapture: (event) => {
      if (opener.current === undefined) {
        const from = event.relatedTarget;
        opener.current = from instanceof HTMLElement && !event.currentTarget.contains(from) ? from : null;
      }
      onFocusCapture?.(event);
    },
    onCloseAutoFocus: (event) => {
      onCloseAutoFocus?.(event);
      const target = opener.current;
      opener.current = undefined;
      const lost = document.activeElement === null || document.activeElement === document.body;
      if (event.defaultPrevented || !lost || !target?.isConnected) return;
      event.preventDefault();
      landingFor(target).focus();
    },
  };
}
