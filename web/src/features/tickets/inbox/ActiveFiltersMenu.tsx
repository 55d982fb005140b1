import { Filter, X } from "lucide-react";
import { Button } from "@/components/ui/button";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/ui/dropdown-menu";
import { activeFilters, clearAllFiltersSearch, hasFilterKeys, withoutKeys, type InboxSearch } from "./inboxAddress";
import type { InboxGo } from "./useInboxNavigation";

/** The filters the table set, listed and removable from the list pane. */
export function ActiveFiltersMenu({ search, go }: { search: InboxSearch; go: InboxGo }) {
  if (!hasFilterKeys(search)) return null;
  const filters = activeFilters(search);
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <Button variant="outline" size="icon" aria-label="Active filters" className="relative">
          <Filter aria-hidden />
          <span
            data-testid="active-filter-count"
            className="absolute -right-1 -top-1 rounded-full bg-primary px-1.5 text-[10px] text-primary-foreground"
          >
            {filters.length}
          </span>
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        <DropdownMenuLabel>Active Filters</DropdownMenuLabel>
        {filters.map((filter) => (
          <DropdownMenuItem key={filter.label} onSelect={() => go({ ...withoutKeys(search, filter.keys), page: 1 }, { replace: true })}>
            <X aria-hidden className="size-3" />
            <span className="font-medium">{filter.label}</span> {filter.value}
          </DropdownMenuItem>
        ))}
        <DropdownMenuSeparator />
        <DropdownMenuItem onSelect={() => go(clearAllFiltersSearch(search), { replace: true })}>Clear All Filters</DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
