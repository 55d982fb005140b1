import type { ComponentProps } from "react";
import { cn } from "@/lib/utils";

export function Separator({ className, vertical, ...props }: ComponentProps<"div"> & { vertical?: boolean }) {
  return (
    <div
      role="separator"
      data-slot="separator"
      className={cn("shrink-0 bg-border", vertical ? "h-4 w-px" : "h-px w-full", className)}
      {...props}
    />
  );
}
