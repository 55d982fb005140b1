import { Button } from "@/components/ui/button";

interface Props {
  page: number;
  pages: number;
  pageSize: number;
  total: number;
  noun: string;
  compact: boolean;
  onPage: (page: number) => void;
}

/** The list dialogs' footer: "Showing {first}-{last} of {total}", and paging with more than one page. */
export function DialogPager({ page, pages, pageSize, total, noun, compact, onPage }: Props) {
  const first = (page - 1) * pageSize + 1;
  const range = `${first}-${Math.min(page * pageSize, total)} of ${total} ${noun}`;
  return (
    <div className="flex items-center justify-between gap-2 text-sm">
      <span className="text-muted-foreground">{total === 0 ? `No ${noun} found` : compact ? range : `Showing ${range}`}</span>
      {pages > 1 && (
        <span className="flex items-center gap-2">
          <Button variant="outline" size="sm" disabled={page <= 1} onClick={() => onPage(page - 1)}>
            Previous
          </Button>
          {compact ? `Pg ${page} / ${pages}` : `Page ${page} of ${pages}`}
          <Button variant="outline" size="sm" disabled={page >= pages} onClick={() => onPage(page + 1)}>
            Next
          </Button>
        </span>
      )}
    </div>
  );
}
