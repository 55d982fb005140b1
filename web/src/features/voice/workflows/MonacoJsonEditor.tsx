import { useEffect, useRef, useState } from "react";
import { cn } from "@/lib/utils";
import { loadMonaco } from "./loadMonaco";

interface Props {
  value: string;
  onChange: (text: string) => void;
  className?: string;
}

type EditorHandle = ReturnType<Awaited<ReturnType<typeof loadMonaco>>["editor"]["create"]>;

/** The Monaco code editor on a JSON text; it loads with the page that shows it. */
export function MonacoJsonEditor({ value, onChange, className }: Props) {
  const host = useRef<HTMLDivElement | null>(null);
  const editor = useRef<EditorHandle | null>(null);
  const latestChange = useRef(onChange);
  const firstValue = useRef(value);
  const [failed, setFailed] = useState(false);

  useEffect(() => {
    latestChange.current = onChange;
  }, [onChange]);

  useEffect(() => {
    let disposed = false;
    loadMonaco()
      .then((monaco) => {
        if (disposed || !host.current) return;
        const created = monaco.editor.create(host.current, {
          value: firstValue.current,
          language: "json",
          theme: "vs-dark",
          minimap: { enabled: true },
          scrollBeyondLastLine: false,
          fontSize: 14,
          wordWrap: "on",
          formatOnPaste: true,
          formatOnType: true,
          automaticLayout: true,
        });
        created.onDidChangeModelContent(() => latestChange.current(created.getValue()));
        editor.current = created;
      })
      .catch((error: unknown) => {
        console.error("Failed to load the code editor:", error);
        if (!disposed) setFailed(true);
      });
    return () => {
      disposed = true;
      editor.current?.dispose();
      editor.current = null;
    };
  }, []);

  // A value from outside (a reload after a sync) replaces the text.
  useEffect(() => {
    if (editor.current && editor.current.getValue() !== value) editor.current.setValue(value);
  }, [value]);

  if (failed) {
    return (
      <textarea
        aria-label="Workflow definition"
        className={cn("w-full rounded-md border bg-transparent p-2 font-mono text-sm", className)}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    );
  }
  return <div ref={host} data-testid="monaco-editor" className={cn("w-full overflow-hidden rounded-md border", className)} />;
}
