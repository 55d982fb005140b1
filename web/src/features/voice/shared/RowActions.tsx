import type { ReactNode } from "react";
import { Button } from "@/components/ui/button";

/** A row's action buttons; their clicks do not select the row. */
export function RowActions({ children }: { children: ReactNode }) {
  return (
    <div className="flex gap-1" onClick={(event) => event.stopPropagation()}>
      {children}
    </div>
  );
}

interface IconActionProps {
  /** The button's name, also shown as its tooltip. */
  label: string;
  onClick: () => void;
  disabled?: boolean;
  children: ReactNode;
}

/** An icon button of a row's actions. */
export function IconAction({ label, onClick, disabled, children }: IconActionProps) {
  return (
    <Button size="icon" variant="ghost" title={label} aria-label={label} disabled={disabled} onClick={onClick}>
      {children}
    </Button>
  );
}
