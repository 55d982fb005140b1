import { useEffect, useRef, useState } from "react";

const FILTER_DELAY_MS = 500;

/** A text filter typed locally and applied 500 ms after the last key, never before `ready`. */
export function useDebouncedFilter(value: string, ready: boolean, apply: (text: string) => void) {
  const [text, setText] = useState(value);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const latest = useRef({ ready, apply });
  useEffect(() => {
    latest.current = { ready, apply };
  }, [ready, apply]);
  const [textFor, setTextFor] = useState(value);
  if (textFor !== value) {
    setTextFor(value);
    setText(value);
  }
  useEffect(() => () => clearTimeout(timer.current), []);

  const type = (next: string) => {
    setText(next);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      if (latest.current.ready) latest.current.apply(next);
    }, FILTER_DELAY_MS);
  };
  const clear = () => {
    clearTimeout(timer.current);
    setText("");
    apply("");
  };
  return { text, type, clear };
}
