import { useRef } from "react";
import { ArrowDown, ArrowUp, ArrowUpDown, ChevronLeft, ChevronRight, X } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Spinner } from "@/components/ui/spinner";
import { TableHead } from "@/components/ui/table";

export interface Sort {
  sortBy: string | null;
  sortOrder: "asc" | "desc";
}

/** The sorted column flips; another column sorts ascending. */
export const nextSort = (sort: Sort, key: string): Sort =>
  sort.sortBy === key ? { sortBy: key, sortOrder: sort.sortOrder === "asc" ? "desc" : "asc" } : { sortBy: key, sortOrder: "asc" };

export function SortHeader({
  label,
  sortKey,
  sort,
  onSort,
  className,
}: {
  label: string;
  sortKey: string;
  sort: Sort;
  onSort: (key: string) => void;
  className?: string;
}) {
  const sorted = sort.sortBy === sortKey;
  const Icon = !sorted ? ArrowUpDown : sort.sortOrder === "asc" ? ArrowUp : ArrowDown;
  return (
    <TableHead className={className}>
      <button type="button" className="inline-flex items-center gap-1" onClick={() => onSort(sortKey)}>
        {label}
        <Icon className={sorted ? "size-3.5" : "size-3.5 opacity-40"} aria-hidden />
      </button>
    </TableHead>
  );
}

interface SearchBoxProps {
  value: string;
  placeholder: string;
  onChange: (value: string) => void;
  /** Puts the focus back into the box after the clear button. */
  refocusOnClear?: boolean;
}

/** A search box with its "Clear search" button. */
export function SearchBox({ value, placeholder, onChange, refocusOnClear = false }: SearchBoxProps) {
  const box = useRef<HTMLInputElement>(null);
  const clear = () => {
    onChange("");
    if (refocusOnClear) box.current?.focus();
  };
  return (
    <div className="relative min-w-0 flex-1">
      <Input ref={box} placeholder={placeholder} value={value} onChange={(event) => onChange(event.target.value)} />
      {value && (
        <button type="button" aria-label="Clear search" className="absolute right-2 top-1/2 -translate-y-1/2 opacity-60" onClick={clear}>
          <X className="size-4" />
        </button>
      )}
    </div>
  );
}

export function PageSizeSelect({ value, onChange }: { value: number; onChange: (size: number) => void }) {
  return (
    <select
      aria-label="Rows per page"
      className="h-9 rounded-md border bg-transparent px-2 text-sm"
      value={value}
      onChange={(event) => onChange(Number(event.target.value))}
    >
      {[5, 10, 20, 50].map((size) => (
        <option key={size} value={size}>
          {size}
        </option>
      ))}
    </select>
  );
}

interface PagerProps {
  page: number;
  pages: number;
  pageSize: number;
  total: number;
  noun: string;
  iconsOnly: boolean;
  onPage: (page: number) => void;
}

/** "{first}-{last} of {total} {noun}" with Previous and Next; only with more than one page. */
export function Pager({ page, pages, pageSize, total, noun, iconsOnly, onPage }: PagerProps) {
  if (pages <= 1) return null;
  const first = Math.min((page - 1) * pageSize + 1, total);
  const last = Math.min(page * pageSize, total);
  return (
    <div className="flex items-center justify-between gap-2 text-sm">
      <span className="text-muted-foreground">
        {first}-{last} of {total} {noun}
      </span>
      <div className="flex items-center gap-2">
        <Button
          variant="outline"
          size={iconsOnly ? "icon" : "sm"}
          title={iconsOnly ? "Previous page" : undefined}
          disabled={page <= 1}
          onClick={() => onPage(page - 1)}
        >
          <ChevronLeft aria-hidden />
          {!iconsOnly && "Previous"}
        </Button>
        <span>
          Page {page} of {pages}
        </span>
        <Button
          variant="outline"
          size={iconsOnly ? "icon" : "sm"}
          title={iconsOnly ? "Next page" : undefined}
          disabled={page >= pages}
          onClick={() => onPage(page + 1)}
        >
          {!iconsOnly && "Next"}
          <ChevronRight aria-hidden />
        </Button>
      </div>
    </div>
  );
}

export function LoadingBlock() {
  return (
    <div className="flex justify-center p-6">
      <Spinner />
    </div>
  );
}

/** A last-seen time in local form, "Unknown" when unreadable. */
export function seenText(value: string | null | undefined): string {
  const time = value ? new Date(value) : null;
  return time && !Number.isNaN(time.getTime()) ? time.toLocaleString() : "Unknown";
}
