import { Send } from "lucide-react";
import { cn } from "@/lib/utils";

export function Splash({ leaving }: { leaving: boolean }) {
  return (
    <div
      data-testid="splash"
      className={cn(
        "fixed inset-0 z-40 flex flex-col items-center justify-center gap-4 bg-background transition-all duration-[800ms]",
        leaving && "scale-105 opacity-0",
      )}
    >
      <div className="relative flex size-20 items-center justify-center">
        <span className="absolute inset-0 animate-spin rounded-full border-4 border-primary/20 border-t-primary [animation-duration:1.2s]" />
        <Send className="size-8 animate-pulse text-primary" aria-hidden />
      </div>
      <p className="text-sm text-muted-foreground">Loading your dashboard...</p>
    </div>
  );
}
