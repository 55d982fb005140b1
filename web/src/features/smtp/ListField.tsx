import { useEffect, useId, useState } from "react";
import { Plus, X } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { cn } from "@/lib/utils";

const HIGHLIGHT_MS = 2000;

interface ListFieldProps {
  label: string;
  placeholder: string;
  hint: string;
  entries: string[];
  errors?: string[];
  onChange: (entries: string[]) => void;
}

/** A list of text entries with an add box; repeats (case aside) are refused. */
export function ListField({ label, placeholder, hint, entries, errors = [], onChange }: ListFieldProps) {
  const id = useId();
  const [text, setText] = useState("");
  const [duplicate, setDuplicate] = useState(false);
  const [fresh, setFresh] = useState<string | null>(null);

  useEffect(() => {
    if (fresh === null) return;
    const timer = setTimeout(() => setFresh(null), HIGHLIGHT_MS);
    return () => clearTimeout(timer);
  }, [fresh]);

  const add = () => {
    const entry = text.trim();
    if (!entry) return;
    if (entries.some((existing) => existing.toLowerCase() === entry.toLowerCase())) {
      setDuplicate(true);
      return;
    }
    onChange([...entries, entry]);
    setText("");
    setFresh(entry);
  };

  return (
    <div className="space-y-2" role="group" aria-labelledby={id}>
      <Label id={id}>{label}</Label>
      <div className="flex gap-2">
        <Input
          aria-label={label}
          placeholder={placeholder}
          value={text}
          onChange={(event) => {
            setText(event.target.value);
            setDuplicate(false);
          }}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              add();
            }
          }}
        />
        <Button type="button" variant="outline" disabled={!text.trim()} onClick={add}>
          <Plus className="size-4" /> Add
        </Button>
      </div>
      {duplicate && <p className="text-sm text-destructive">Item already exists</p>}
      <ul className="flex flex-wrap gap-2">
        {entries.map((entry) => (
          <li
            key={entry}
            data-fresh={entry === fresh || undefined}
            className={cn(
              "flex items-center gap-1 rounded-md border px-2 py-1 font-mono text-sm transition-colors",
              entry === fresh && "border-green-500 bg-green-100 dark:bg-green-900/40",
            )}
          >
            {entry}
            <button
              type="button"
              aria-label={`Remove ${entry}`}
              className="rounded p-0.5 hover:bg-muted"
              onClick={() => onChange(entries.filter((kept) => kept !== entry))}
            >
              <X className="size-3" />
            </button>
          </li>
        ))}
      </ul>
      <p className="text-xs text-muted-foreground">
        <span className="font-medium">Required:</span> {hint}
      </p>
      {errors.length > 0 && (
        <ul className="space-y-1 text-sm text-destructive" aria-label={`${label} errors`}>
          {errors.map((error) => (
            <li key={error}>{error}</li>
          ))}
        </ul>
      )}
    </div>
  );
}
