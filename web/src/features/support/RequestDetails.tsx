import { useEffect, useRef } from "react";
import { Input } from "@/components/ui/input";
import { Button } from "@/components/ui/button";
import { cn } from "@/lib/utils";
import { scopeLabel, WORKFLOW_SCOPES } from "./supportRules";

/** A word of the streaming summary, fading in after the words before it. */
function FadeWord({ word, delay }: { word: string; delay: number }) {
  const ref = useRef<HTMLSpanElement>(null);
  useEffect(() => {
    ref.current?.animate?.([{ opacity: 0 }, { opacity: 1 }], { duration: 300, delay, fill: "backwards" });
  }, [delay]);
  return <span ref={ref}>{word} </span>;
}

interface Props {
  running: boolean;
  summary: string;
  onSummary: (summary: string) => void;
  workflow: string | null;
  onWorkflow: (workflow: string) => void;
  collapsed: boolean;
  editing: boolean;
  onEdit: () => void;
}

/** The guide's summary (words fading in while it streams), then editable with the scope. */
export function RequestDetails({ running, summary, onSummary, workflow, onWorkflow, collapsed, editing, onEdit }: Props) {
  if (running) {
    return (
      <div className="min-h-10 rounded-md border bg-muted/40 px-3 py-2 text-sm" data-testid="guide-summary">
        {summary ? (
          summary.split(" ").map((word, index) => <FadeWord key={index} word={word} delay={index * 50} />)
        ) : (
          <span className="inline-block h-4 w-2/3 animate-pulse rounded bg-muted" />
        )}
      </div>
    );
  }
  return (
    <div className={cn("space-y-2 transition-all", collapsed && "origin-top-left scale-[0.85] opacity-50")}>
      <Input
        aria-label="Summary"
        value={summary}
        maxLength={100}
        readOnly={!editing}
        onClick={() => !editing && onEdit()}
        onChange={(event) => onSummary(event.target.value)}
      />
      <div className="flex flex-wrap items-center gap-2 text-sm">
        <span className="text-muted-foreground">Who is affected:</span>
        {workflow && (
          <span data-testid="scope-chip" className="rounded-full border bg-background px-2 py-0.5 text-xs font-medium">
            {scopeLabel(workflow)}
          </span>
        )}
        {editing &&
          WORKFLOW_SCOPES.map((scope) => (
            <Button
              key={scope.workflow}
              size="sm"
              variant={workflow === scope.workflow ? "default" : "outline"}
              title={scope.hint}
              onClick={() => onWorkflow(scope.workflow)}
            >
              {scope.label}
            </Button>
          ))}
      </div>
    </div>
  );
}
