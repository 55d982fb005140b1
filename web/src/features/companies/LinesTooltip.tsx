import type { ReactElement } from "react";
import { Tooltip as TooltipPrimitive } from "radix-ui";

/** A tooltip of a bold first line over further lines. */
export function LinesTooltip({ lines, children }: { lines: string[]; children: ReactElement }) {
  const [first, ...rest] = lines;
  return (
    <TooltipPrimitive.Root>
      <TooltipPrimitive.Trigger asChild>{children}</TooltipPrimitive.Trigger>
      <TooltipPrimitive.Portal>
        <TooltipPrimitive.Content className="z-50 rounded-md bg-foreground px-3 py-1.5 text-xs text-background" sideOffset={4}>
          <p className="font-medium">{first}</p>
          {rest.map((line) => (
            <p key={line}>{line}</p>
          ))}
        </TooltipPrimitive.Content>
      </TooltipPrimitive.Portal>
    </TooltipPrimitive.Root>
  );
}
