import { X } from "lucide-react";
import { Badge } from "@/components/ui/badge";

interface SelectionBadgesProps<T> {
  items: T[];
  label: (item: T) => string;
  onRemove: (item: T) => void;
}

export function SelectionBadges<T>({ items, label, onRemove }: SelectionBadgesProps<T>) {
  if (items.length === 0) return null;
  return (
    <div className="flex flex-wrap gap-1.5">
      {items.map((item) => (
        <Badge key={label(item)} className="gap-1">
          {label(item)}
          <button type="button" aria-label={`Remove ${label(item)}`} onClick={() => onRemove(item)}>
            <X className="size-3" />
          </button>
        </Badge>
      ))}
    </div>
  );
}
