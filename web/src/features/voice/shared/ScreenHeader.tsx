import type { ReactNode } from "react";

/** The header bar of a narrow list screen: its title and one action. */
export function ScreenHeader({ title, action }: { title: string; action?: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-2 border-b px-3 py-2">
      <h2 className="text-lg font-semibold">{title}</h2>
      {action}
    </div>
  );
}
