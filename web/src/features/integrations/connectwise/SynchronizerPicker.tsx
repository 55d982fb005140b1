import { useState } from "react";
import { Check } from "lucide-react";
import { Input } from "@/components/ui/input";
import { cn } from "@/lib/utils";
import type { Synchronizer } from "./connectwiseTypes";

interface SynchronizerPickerProps {
  synchronizers: Synchronizer[];
  chosen: string[];
  onChange: (names: string[]) => void;
}

/** A searchable list in which choosing a synchronizer (found by label) toggles its name. */
export function SynchronizerPicker({ synchronizers, chosen, onChange }: SynchronizerPickerProps) {
  const [search, setSearch] = useState("");
  const shown = synchronizers.filter((entry) => entry.label.toLowerCase().includes(search.trim().toLowerCase()));
  const toggle = (name: string) => onChange(chosen.includes(name) ? chosen.filter((kept) => kept !== name) : [...chosen, name]);
  return (
    <div className="space-y-2 rounded-md border p-2">
      <Input placeholder="Search synchronizers..." value={search} onChange={(event) => setSearch(event.target.value)} />
      <div role="listbox" aria-label="Synchronizers" aria-multiselectable className="max-h-56 overflow-y-auto">
        {shown.length === 0 && <p className="p-2 text-sm text-muted-foreground">No synchronizers found.</p>}
        {shown.map((entry) => {
          const selected = chosen.includes(entry.name);
          return (
            <div
              key={entry.name}
              role="option"
              aria-selected={selected}
              tabIndex={0}
              className={cn("flex cursor-pointer items-center gap-2 rounded px-2 py-1 text-sm hover:bg-muted", selected && "font-medium")}
              onClick={() => toggle(entry.name)}
              onKeyDown={(event) => {
                if (event.key === "Enter" || event.key === " ") {
                  event.preventDefault();
                  toggle(entry.name);
                }
              }}
            >
              <Check className={cn("size-4", !selected && "invisible")} />
              {entry.label}
            </div>
          );
        })}
      </div>
    </div>
  );
}
