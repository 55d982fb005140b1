import { Check, ChevronDown, ListChecks } from "lucide-react";
import { Button } from "@/components/ui/button";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/ui/dropdown-menu";
import type { StatusOption } from "../api/ticketTypes";

interface Props {
  current?: string | null;
  statuses: StatusOption[] | null;
  onChoose: (option: StatusOption) => void;
}

export function StatusMenu({ current, statuses, onChoose }: Props) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <Button variant="outline" size="sm" aria-label="Change Status">
          <ListChecks aria-hidden />
          <span className="@max-3xl:hidden">Change Status</span>
          <ChevronDown aria-hidden />
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        {statuses === null ? (
          <DropdownMenuLabel className="font-normal text-muted-foreground">Loading statuses...</DropdownMenuLabel>
        ) : statuses.length === 0 ? (
          <DropdownMenuLabel className="font-normal text-muted-foreground">No status options available</DropdownMenuLabel>
        ) : (
          <>
            <DropdownMenuLabel>Change Status</DropdownMenuLabel>
            <DropdownMenuSeparator />
            {statuses.map((option) => {
              const selected = String(option.id) === String(current);
              return (
                <DropdownMenuItem key={option.id} onSelect={() => onChoose(option)} className={selected ? "font-semibold" : undefined}>
                  {selected ? <Check className="size-4" aria-hidden /> : <span className="size-4" />}
                  {option.name}
                </DropdownMenuItem>
              );
            })}
          </>
        )}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
