import { useState } from "react";
import { Check } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { cn } from "@/lib/utils";
import type { AgreementType } from "./screenConnectApi";

interface AgreementTypesPickerProps {
  types: AgreementType[];
  chosen: number[];
  onChange: (ids: number[]) => void;
}

export function AgreementTypesPicker({ types, chosen, onChange }: AgreementTypesPickerProps) {
  const [search, setSearch] = useState("");
  if (types.length === 0) return null;
  const shown = types.filter((type) => type.name.toLowerCase().includes(search.toLowerCase()));
  const allChosen = types.every((type) => chosen.includes(type.id));
  const toggle = (id: number) => onChange(chosen.includes(id) ? chosen.filter((kept) => kept !== id) : [...chosen, id]);
  return (
    <div className="space-y-2">
      <div className="flex flex-wrap items-center gap-2">
        <Button type="button" size="sm" variant="outline" onClick={() => onChange(allChosen ? [] : types.map((type) => type.id))}>
          {allChosen ? "Deselect All" : "Select All"}
        </Button>
        <Input
          className="max-w-xs"
          placeholder="Search agreement types..."
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
      </div>
      <p className="text-xs text-muted-foreground">
        Found {shown.length} agreement types · Selected {chosen.length} of {types.length}
      </p>
      {shown.length === 0 ? (
        <p className="text-sm text-muted-foreground">No agreement types match your search</p>
      ) : (
        <div className="grid grid-cols-2 gap-2" role="group" aria-label="Agreement types">
          {shown.map((type) => {
            const on = chosen.includes(type.id);
            return (
              <button
                key={type.id}
                type="button"
                aria-pressed={on}
                className={cn("flex items-center gap-2 rounded-md border p-2 text-left text-sm", on && "border-primary bg-primary/10")}
                onClick={() => toggle(type.id)}
              >
                <Check className={cn("size-4", !on && "invisible")} />
                {type.name}
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
