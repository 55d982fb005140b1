import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";

export function StatusBadge({ online }: { online: boolean }) {
  return (
    <Badge className={cn("gap-1", online ? "border-green-600 bg-green-100 text-green-800 dark:bg-green-900 dark:text-green-100" : "")}>
      {!online && <span className="size-2 rounded-full bg-yellow-500" aria-hidden />}
      {online ? "Online" : "Offline"}
    </Badge>
  );
}
