import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";

interface CompanyPagingBarProps {
  page: number;
  totalPages: number;
  total: number;
  shown: number;
  onPageChange: (page: number) => void;
}

const PAGE_SIZE = 20;
const SMALL_WIDTH = 640;

export function CompanyPagingBar({ page, totalPages, total, shown, onPageChange }: CompanyPagingBarProps) {
  const { availableWidth } = useAvailableWidth();
  if (totalPages <= 1) return null;
  const from = (page - 1) * PAGE_SIZE + 1;
  const to = from + shown - 1;
  return (
    <div className="flex flex-wrap items-center justify-between gap-2 text-sm">
      <span className="text-muted-foreground">
        {availableWidth < SMALL_WIDTH ? `${from} - ${to} of ${total}` : `Showing ${from} to ${to} of ${total} companies`}
      </span>
      <div className="flex items-center gap-2">
        <Button size="sm" variant="outline" disabled={page <= 1} onClick={() => onPageChange(page - 1)}>
          Previous
        </Button>
        <span>
          Page {page} of {totalPages}
        </span>
        <Button size="sm" variant="outline" disabled={page >= totalPages} onClick={() => onPageChange(page + 1)}>
          Next
        </Button>
      </div>
    </div>
  );
}
