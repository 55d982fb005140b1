import { Dialog, DialogContent, DialogTitle } from "@/components/ui/dialog";

export const SCHEDULING_SANDBOX = "allow-same-origin allow-scripts allow-forms allow-popups allow-popups-to-escape-sandbox";

/** The TimeZest page in a sandboxed frame, for plain browsers. */
export function SchedulingFrameDialog({ url, onClose }: { url: string; onClose: () => void }) {
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="h-[90vh] max-w-[56rem] grid-rows-[auto_1fr]">
        <DialogTitle>TimeZest Scheduling</DialogTitle>
        <iframe src={url} title="TimeZest Scheduling" sandbox={SCHEDULING_SANDBOX} className="size-full rounded-md border" />
      </DialogContent>
    </Dialog>
  );
}
