import type { ReactNode } from "react";

/** One entry of a narrow list: its lines on the left, its action on the right. */
export function NarrowRow({ action, children }: { action: ReactNode; children: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-2 border-b p-3 text-sm">
      <div className="space-y-1">{children}</div>
      {action}
    </div>
  );
}
