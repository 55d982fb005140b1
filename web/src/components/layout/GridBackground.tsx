import type { ReactNode } from "react";
import { cn } from "@/lib/utils";

export function GridBackground({ children, className }: { children: ReactNode; className?: string }) {
  return (
    <div
      className={cn("grid-background relative flex min-h-full w-full flex-col items-center justify-center overflow-hidden p-6", className)}
    >
      {children}
    </div>
  );
}
