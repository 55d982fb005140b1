import { useEffect, useMemo, useRef, useState } from "react";
import { Check, ChevronDown, ChevronRight, Copy, Loader2, Maximize2, Minimize2, RotateCcw, Save, Wand2 } from "lucide-react";
import { Button } from "@/components/ui/button";
import { cn } from "@/lib/utils";
import { checkJson, formatJson } from "./jsonCheck";
import { foldRegions } from "./jsonFolding";
import { tokenizeLine, type TokenKind } from "./jsonTokens";

export interface JsonEditorProps {
  value: string;
  onChange: (text: string) => void;
  disabled?: boolean;
  className?: string;
  placeholder?: string;
  minHeight?: string;
  onValidationChange?: (valid: boolean) => void;
  onSave?: () => void;
  saveButtonText?: string;
  isSaving?: boolean;
  canSave?: boolean;
  isEditMode?: boolean;
  onToggleEditMode?: () => void;
  showEditControls?: boolean;
}

const LINE_HEIGHT = 20;
const TOKEN_STYLES: Record<TokenKind, string> = {
  key: "text-blue-600 font-medium dark:text-blue-400",
  string: "text-green-600 dark:text-green-400",
  number: "text-orange-600 dark:text-orange-400",
  literal: "text-purple-600 dark:text-purple-400",
  bracket: "text-gray-500 font-bold",
  punctuation: "text-gray-500",
  plain: "",
};

/** A JSON text box with highlighting, line numbers, validation, folding and a toolbar. */
export function JsonEditor(props: JsonEditorProps) {
  const { value, onChange, disabled = false, className, placeholder = "Enter JSON...", minHeight = "400px", onValidationChange } = props;
  const {
    onSave,
    saveButtonText = "Save",
    isSaving = false,
    canSave = true,
    isEditMode = true,
    onToggleEditMode,
    showEditControls = false,
  } = props;
  const [text, setText] = useState(value);
  const [seenValue, setSeenValue] = useState(value);
  const [folded, setFolded] = useState<Set<number>>(new Set());
  const [fullWindow, setFullWindow] = useState(false);
  const [copied, setCopied] = useState(false);
  const area = useRef<HTMLTextAreaElement | null>(null);
  const copy = useRef<HTMLPreElement | null>(null);
  const gutter = useRef<HTMLDivElement | null>(null);

  // A new value from outside replaces the text.
  if (value !== seenValue) {
    setSeenValue(value);
    setText(value);
  }

  const check = useMemo(() => checkJson(text), [text]);
  const regions = useMemo(() => foldRegions(text), [text]);
  const lines = text.split("\n");
  const height = `max(${minHeight}, ${(lines.length + 3) * LINE_HEIGHT}px)`;

  useEffect(() => {
    onValidationChange?.(check.valid);
  }, [check.valid, onValidationChange]);

  useEffect(() => {
    if (!fullWindow) return;
    const onKey = (event: KeyboardEvent) => event.key === "Escape" && setFullWindow(false);
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [fullWindow]);

  const edit = (next: string) => {
    setText(next);
    onChange(next);
  };
  const copyText = async () => {
    try {
      await navigator.clipboard.writeText(text);
      setCopied(true);
      setTimeout(() => setCopied(false), 2000);
    } catch (error) {
      console.error("Failed to copy:", error);
    }
  };
  const follow = () => {
    const top = area.current?.scrollTop ?? 0;
    const left = area.current?.scrollLeft ?? 0;
    if (copy.current) copy.current.style.transform = `translate(${-left}px, ${-top}px)`;
    if (gutter.current) gutter.current.style.transform = `translateY(${-top}px)`;
  };
  const toggleFold = (start: number) =>
    setFolded((current) => {
      const next = new Set(current);
      if (next.has(start)) next.delete(start);
      else next.add(start);
      return next;
    });

  const hidden = new Set<number>();
  for (const region of regions) {
    if (!folded.has(region.start)) continue;
    for (let line = region.start + 1; line < region.end; line++) hidden.add(line);
  }
  const regionAt = new Map(regions.map((region) => [region.start, region]));
  const readOnly = disabled || (showEditControls && !isEditMode);

  return (
    <div
      data-testid="json-editor"
      className={cn("flex flex-col gap-2", fullWindow && "fixed inset-0 z-[100] bg-background p-4", className)}
      role={fullWindow ? "dialog" : undefined}
      aria-label={fullWindow ? "JSON editor" : undefined}
    >
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <span className={cn("font-medium", check.valid ? "text-green-600" : "text-destructive")}>
          {check.valid ? "Valid JSON" : "Invalid JSON"}
        </span>
        <div className="ml-auto flex flex-wrap gap-1">
          {fullWindow && showEditControls && onToggleEditMode && (
            <Button size="sm" variant="outline" title={isEditMode ? "Cancel editing" : "Enable editing"} onClick={onToggleEditMode}>
              {isEditMode ? "Cancel Edit" : "Edit"}
            </Button>
          )}
          <Button
            size="sm"
            variant="outline"
            disabled={readOnly || !check.valid || check.formatted}
            title={check.formatted ? "JSON is already formatted" : "Format JSON"}
            onClick={() => edit(formatJson(text))}
          >
            <Wand2 aria-hidden /> Format
          </Button>
          <Button size="sm" variant="outline" disabled={disabled} onClick={() => void copyText()}>
            {copied ? <Check aria-hidden /> : <Copy aria-hidden />} {copied ? "Copied!" : "Copy"}
          </Button>
          {text !== value && (
            <Button size="sm" variant="outline" onClick={() => edit(value)}>
              <RotateCcw aria-hidden /> Reset
            </Button>
          )}
          <Button
            size="icon"
            variant="outline"
            className="size-8"
            title={fullWindow ? "Exit fullscreen" : "Enter fullscreen"}
            aria-label={fullWindow ? "Exit fullscreen" : "Enter fullscreen"}
            onClick={() => setFullWindow((on) => !on)}
          >
            {fullWindow ? <Minimize2 aria-hidden /> : <Maximize2 aria-hidden />}
          </Button>
          {onSave && (
            <Button size="sm" disabled={disabled || !canSave || isSaving} onClick={onSave}>
              {isSaving ? <Loader2 className="animate-spin" aria-hidden /> : <Save aria-hidden />} {saveButtonText}
            </Button>
          )}
        </div>
      </div>
      <div
        className={cn("relative overflow-hidden rounded-md border bg-muted/30 font-mono text-sm", fullWindow && "flex-1")}
        style={{ height: fullWindow ? undefined : height }}
      >
        <div
          ref={gutter}
          className="absolute left-0 top-0 w-[3.25rem] select-none pt-2 text-right text-xs text-muted-foreground"
          aria-hidden
        >
          {lines.map((_, line) => {
            const region = regionAt.get(line);
            return (
              <div
                key={line}
                className={cn(
                  "flex h-5 items-center justify-end gap-0.5 pr-2 leading-5",
                  check.errorLine === line + 1 && "bg-destructive/20 text-destructive",
                )}
              >
                {region && (
                  <button type="button" tabIndex={-1} className="pointer-events-auto" onClick={() => toggleFold(line)}>
                    {folded.has(line) ? <ChevronRight className="size-3" /> : <ChevronDown className="size-3" />}
                  </button>
                )}
                {line + 1}
              </div>
            );
          })}
        </div>
        <pre ref={copy} className="pointer-events-none absolute left-14 top-0 m-0 whitespace-pre pt-2 leading-5" aria-hidden>
          {lines.map((line, index) => (
            <div key={index} className={cn("h-5", hidden.has(index) && "invisible")}>
              {tokenizeLine(line).map((piece, at) => (
                <span key={at} className={TOKEN_STYLES[piece.kind]}>
                  {piece.text}
                </span>
              ))}
              {folded.has(index) && regionAt.get(index) && (
                <span className="ml-1 rounded bg-muted px-1 text-muted-foreground">
                  {regionAt.get(index)?.open === "{" ? "{ ... }" : "[ ... ]"}
                </span>
              )}
            </div>
          ))}
        </pre>
        <textarea
          ref={area}
          aria-label="JSON text"
          value={text}
          placeholder={placeholder}
          spellCheck={false}
          wrap="off"
          readOnly={readOnly}
          disabled={disabled}
          title={showEditControls && !isEditMode ? "Double-click to edit" : undefined}
          onDoubleClick={showEditControls && !isEditMode ? onToggleEditMode : undefined}
          onScroll={follow}
          onChange={(event) => edit(event.target.value)}
          // It starts where the text does, so the gutter's fold toggles stay clickable.
          className="absolute inset-y-0 left-14 right-0 resize-none whitespace-pre bg-transparent pt-2 leading-5 text-transparent caret-foreground outline-none"
        />
      </div>
      {!check.valid && (
        <div role="alert" className="rounded-md border border-destructive bg-destructive/10 p-2 text-sm text-destructive">
          <span className="font-medium">JSON Error:</span> {check.error}
        </div>
      )}
    </div>
  );
}
