import type { ReactNode } from "react";
import { CheckIcon } from "lucide-react";
import { DropdownMenuItem, DropdownMenuLabel } from "@/components/ui/dropdown-menu";

/** A titled section of check items in a menu; choosing keeps the menu open. */
export function ChoiceSection({
  title,
  options,
  chosen,
  onToggle,
  empty,
}: {
  title: string;
  options: string[];
  chosen: string[];
  onToggle: (option: string) => void;
  empty?: ReactNode;
}) {
  return (
    <>
      <DropdownMenuLabel>{title}</DropdownMenuLabel>
      {options.length === 0 && empty}
      {options.map((option) => (
        <DropdownMenuItem
          key={option}
          role="menuitemcheckbox"
          aria-checked={chosen.includes(option)}
          onSelect={(event) => {
            event.preventDefault();
            onToggle(option);
          }}
        >
          <CheckIcon className={chosen.includes(option) ? "size-4" : "size-4 opacity-0"} />
          {option}
        </DropdownMenuItem>
      ))}
    </>
  );
}

export const toggled = (list: string[], option: string) =>
  list.includes(option) ? list.filter((item) => item !== option) : [...list, option];
