import { cn } from "@/lib/utils";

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
