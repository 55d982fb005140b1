import { Send } from "lucide-react";
import { cn } from "@/lib/utils";

/** The product name in two tones with a paper-plane glyph. */
export function Wordmark({ className }: { className?: string }) {
  return (
    <span className={cn("inline-flex items-center gap-2 text-3xl font-bold tracking-tight", className)}>
      <span>
        Quor<span className="text-primary">velant</span>
      </span>
      <Send className="size-6 text-primary" aria-hidden />
    </span>
  );
}
