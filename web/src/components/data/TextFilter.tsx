import { useEffect, useRef, useState } from "react";
import { X } from "lucide-react";
import { Input } from "@/components/ui/input";

export const FILTER_DEBOUNCE_MS = 300;

interface TextFilterProps {
  value: string;
  placeholder: string;
  onChange: (value: string) => void;
}

/** Applies typed text 300 ms after the last key; clearing applies at once and cancels the pending text. */
export function TextFilter({ value, placeholder, onChange }: TextFilterProps) {
  const [text, setText] = useState(value);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  useEffect(() => setText(value), [value]);

  const cancelPending = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
  };

  const type = (next: string) => {
    setText(next);
    cancelPending();
    timer.current = setTimeout(() => {
      timer.current = null;
      onChange(next);
    }, FILTER_DEBOUNCE_MS);
  };

  const clear = () => {
    cancelPending();
    setText("");
    onChange("");
  };

  return (
    <div className="relative">
      <Input value={text} placeholder={placeholder} onChange={(event) => type(event.target.value)} className="h-8 pr-7" />
      {text !== "" && (
        <button
          type="button"
          aria-label="Clear input"
          onClick={clear}
          className="absolute right-1.5 top-1/2 -translate-y-1/2 opacity-60 hover:opacity-100"
        >
          <X className="size-3.5" aria-hidden />
        </button>
      )}
    </div>
  );
}
