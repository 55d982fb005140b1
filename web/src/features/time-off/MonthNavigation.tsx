import { format } from "date-fns";
import { ChevronLeft, ChevronRight } from "lucide-react";
import { Button } from "@/components/ui/button";

interface MonthNavigationProps {
  month: Date;
  onPrevious: () => void;
  onToday: () => void;
  onNext: () => void;
  compact?: boolean;
}

export function MonthNavigation({ month, onPrevious, onToday, onNext, compact }: MonthNavigationProps) {
  const size = compact ? "sm" : "default";
  return (
    <div className="flex items-center justify-between gap-2">
      <h2 className={compact ? "font-semibold" : "text-xl font-semibold"}>{format(month, "MMMM yyyy")}</h2>
      <div className="flex items-center gap-1">
        <Button variant="outline" size={compact ? "sm" : "icon"} aria-label="Previous month" onClick={onPrevious}>
          <ChevronLeft />
        </Button>
        <Button variant="outline" size={size} onClick={onToday}>
          Today
        </Button>
        <Button variant="outline" size={compact ? "sm" : "icon"} aria-label="Next month" onClick={onNext}>
          <ChevronRight />
        </Button>
      </div>
    </div>
  );
}
