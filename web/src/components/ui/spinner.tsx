import { Loader2 } from "lucide-react";
import { cn } from "@/lib/utils";

export function Spinner({ className }: { className?: string }) {
  return <Loader2 data-slot="spinner" aria-hidden className={cn("size-6 animate-spin text-primary", className)} />;
}

/** A spinner over its positioned parent while something loads. */
export function LoadingOverlay({ className }: { className?: string }) {
  return (
    <div data-slot="loading-overlay" className={cn("absolute inset-0 z-10 flex items-center justify-center bg-background/60", className)}>
      <Spinner />
    </div>
  );
}
