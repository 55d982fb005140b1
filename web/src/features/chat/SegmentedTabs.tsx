import { cn } from "@/lib/utils";

interface Props<T extends string> {
  value: T;
  tabs: readonly (readonly [T, string])[];
  onChange: (value: T) => void;
}

/** A row of tabs that switch what one list shows. */
export function SegmentedTabs<T extends string>({ value, tabs, onChange }: Props<T>) {
  return (
    <div role="tablist" className="flex gap-1 rounded-md bg-muted p-1">
      {tabs.map(([tab, label]) => (
        <button
          key={tab}
          type="button"
          role="tab"
          aria-selected={value === tab}
          onClick={() => onChange(tab)}
          className={cn("rounded px-3 py-1 text-xs font-medium", value === tab ? "bg-background shadow-sm" : "text-muted-foreground")}
        >
          {label}
        </button>
      ))}
    </div>
  );
}
