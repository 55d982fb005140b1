import type { ReactNode } from "react";
import { Input } from "@/components/ui/input";

interface Props {
  placeholder: string;
  search: string;
  onSearch: (search: string) => void;
  /** Buttons beside the search box. */
  actions?: ReactNode;
  /** The filter choosers, in a row below. */
  children?: ReactNode;
}

/** A narrow list's search row with its filter choosers below. */
export function NarrowToolbar({ placeholder, search, onSearch, actions, children }: Props) {
  return (
    <>
      <div className="flex flex-wrap items-center gap-2">
        <Input className="flex-1" placeholder={placeholder} value={search} onChange={(event) => onSearch(event.target.value)} />
        {actions}
      </div>
      {children && <div className="flex gap-2">{children}</div>}
    </>
  );
}
