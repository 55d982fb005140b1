import { toast } from "sonner";
import { Copy } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";

export interface RawCdr {
  callUuid: string;
  record: Record<string, unknown> | null | undefined;
}

export function RawCdrDialog({ raw, onClose }: { raw: RawCdr | null; onClose: () => void }) {
  const text = JSON.stringify(raw?.record ?? {}, null, 2);
  const copy = async () => {
    await navigator.clipboard.writeText(text);
    toast.success("Copied to clipboard");
  };
  return (
    <Dialog open={raw !== null} onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-3xl">
        <DialogHeader>
          <DialogTitle>Raw CDR Data</DialogTitle>
          <DialogDescription>Complete FreeSWITCH Call Detail Record for call {raw?.callUuid}</DialogDescription>
        </DialogHeader>
        <pre data-testid="raw-cdr" className="max-h-[60vh] overflow-auto rounded-md bg-muted p-3 text-xs">
          {text}
        </pre>
        <div className="flex justify-end">
          <Button variant="outline" onClick={() => void copy()}>
            <Copy aria-hidden /> Copy JSON
          </Button>
        </div>
      </DialogContent>
    </Dialog>
  );
}
