import { X } from "lucide-react";
import { Input } from "@/components/ui/input";
import { useDebouncedFilter } from "./useDebouncedFilter";

interface Props {
  label: string;
  value: string;
  ready: boolean;
  onApply: (text: string) => void;
}

export function TableFilterCell({ label, value, ready, onApply }: Props) {
  const { text, type, clear } = useDebouncedFilter(value, ready, onApply);
  return (
    <div className="relative">
      <Input aria-label={label} placeholder={label} value={text} onChange={(event) => type(event.target.value)} className="h-8 pr-7" />
      {text !== "" && (
        <button
          type="button"
          aria-label={`Clear ${label} filter`}
          onClick={clear}
          className="absolute right-1.5 top-1/2 -translate-y-1/2 opacity-60 hover:opacity-100"
        >
          <X className="size-3.5" aria-hidden />
        </button>
      )}
    </div>
  );
}
