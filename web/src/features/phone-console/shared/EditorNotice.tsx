import { Button } from "@/components/ui/button";

/** The way back from an editor, with a line of state under it ("Loading queue...", "Queue not found."). */
export function EditorNotice({ backText, onBack, text }: { backText: string; onBack: () => void; text?: string }) {
  return (
    <div className="space-y-2">
      <Button variant="ghost" size="sm" onClick={onBack}>
        ← {backText}
      </Button>
      {text && <p className="text-muted-foreground">{text}</p>}
    </div>
  );
}
