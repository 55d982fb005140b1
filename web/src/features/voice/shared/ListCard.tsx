import type { ReactNode } from "react";

/** One entry of a narrow list: its name and actions on top, details below. */
export function ListCard({ name, actions, children }: { name: ReactNode; actions: ReactNode; children?: ReactNode }) {
  return (
    <div className="space-y-1 border-b p-3 text-sm">
      <div className="flex items-center justify-between gap-2">
        <span className="font-medium">{name}</span>
        {actions}
      </div>
      {children}
    </div>
  );
}
