import type { ComponentProps, ReactNode } from "react";
import { DropdownMenu, DropdownMenuContent, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";

type ContentProps = Pick<ComponentProps<typeof DropdownMenuContent>, "align" | "className">;

interface Props extends ContentProps {
  /** The element that opens the menu; it receives the trigger's behaviour. */
  trigger: ReactNode;
  children: ReactNode;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  /** Keeps clicks inside from reaching the row the menu sits in. */
  insideRow?: boolean;
}

const stop = (event: { stopPropagation: () => void }) => event.stopPropagation();

/** The menu behind a presence or availability button: agents' statuses, queue sign-ins, the wallboard's presence filter. */
export function PresenceMenu({ trigger, children, open, onOpenChange, insideRow = false, align, className }: Props) {
  return (
    <DropdownMenu open={open} onOpenChange={onOpenChange}>
      <DropdownMenuTrigger asChild>{trigger}</DropdownMenuTrigger>
      <DropdownMenuContent align={align} className={className} onClick={insideRow ? stop : undefined}>
        {children}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
