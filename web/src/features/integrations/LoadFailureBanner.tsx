import { RefreshCw } from "lucide-react";
import { Button } from "@/components/ui/button";

/** What failed to load, with the button that loads it again. */
export function LoadFailureBanner({ text, retryLabel = "Try Again", onRetry }: { text: string; retryLabel?: string; onRetry: () => void }) {
  return (
    <div
      role="alert"
      className="flex items-center justify-between gap-2 rounded-md border border-destructive/50 bg-destructive/10 p-3 text-sm"
    >
      <span>{text}</span>
      <Button type="button" size="sm" variant="outline" onClick={onRetry}>
        <RefreshCw className="size-4" /> {retryLabel}
      </Button>
    </div>
  );
}
