import type { ComponentProps } from "react";
import { Loader2 } from "lucide-react";
import { cn } from "@/lib/utils";

export function Spinner({ className }: { className?: string }) {
  return <Loader2 data-slot="spinner" aria-hidden className={cn("size-6 animate-spin text-primary", className)} />;
}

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

export function Badge({ className, ...props }: ComponentProps<"span">) {
  return (
    <span
      data-slot="badge"
      className={cn("inline-flex items-center rounded-md border px-2 py-0.5 text-xs font-medium", className)}
      {...props}
    />
  );
}

export function Avatar({ src, fallback, className }: { src?: string | null; fallback: string; className?: string }) {
  return (
    <span
      data-slot="avatar"
      className={cn(
        "flex size-8 shrink-0 items-center justify-center overflow-hidden rounded-full bg-muted text-xs font-medium",
        className,
      )}
    >
      {src ? <img src={src} alt="" className="size-full object-cover" /> : fallback}
    </span>
  );
}

/** A spinner over its positioned parent while something loads. */
export function LoadingOverlay({ className }: { className?: string }) {
  return (
    <div data-slot="loading-overlay" className={cn("absolute inset-0 z-10 flex items-center justify-center bg-background/60", className)}>
      <Spinner />
    </div>
  );
}
