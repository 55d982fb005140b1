import { cloneElement, useState, type KeyboardEvent, type PointerEvent, type ReactElement, type ReactNode } from "react";
import { DropdownMenu, DropdownMenuContent, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";

export type MenuTrigger = ReactElement<{ onPointerDown?: (event: PointerEvent) => void; onKeyDown?: (event: KeyboardEvent) => void }>;

interface MenuOnDemandProps {
  /** The button; `opened` tells whether the menu's parts exist (a replaced button should not play its entrance again). */
  trigger: (opened: boolean) => MenuTrigger;
  children: ReactNode;
}

const OPEN_KEYS = ["Enter", " ", "ArrowDown"];

/**
 * A dropdown menu whose parts exist only once it has been opened: a canvas with hundreds of "+" buttons and
 * node menus renders plain buttons, and opens a menu the way the menu's own trigger would.
 */
export function MenuOnDemand({ trigger, children }: MenuOnDemandProps) {
  const [opened, setOpened] = useState(false);
  const [open, setOpen] = useState(false);
  const openNow = () => {
    setOpened(true);
    setOpen(true);
  };
  if (!opened)
    return cloneElement(trigger(false), {
      onPointerDown: (event: PointerEvent) => {
        if (event.button !== 0 || event.ctrlKey) return;
        event.preventDefault();
        openNow();
      },
      onKeyDown: (event: KeyboardEvent) => {
        if (!OPEN_KEYS.includes(event.key)) return;
        event.preventDefault();
        openNow();
      },
    });
  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <DropdownMenuTrigger asChild>{trigger(true)}</DropdownMenuTrigger>
      <DropdownMenuContent>{children}</DropdownMenuContent>
    </DropdownMenu>
  );
}
