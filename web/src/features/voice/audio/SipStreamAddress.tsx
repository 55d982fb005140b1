import { Copy } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";

export function SipStreamAddress({ address }: { address: string }) {
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(address);
      toast.success("Stream URL copied to clipboard");
    } catch {
      toast.error("Failed to copy URL to clipboard");
    }
  };
  return (
    <div className="flex min-w-0 items-center gap-1" onClick={(event) => event.stopPropagation()}>
      <code title={address} className="min-w-0 truncate rounded bg-muted px-1.5 py-0.5 text-xs">
        {address}
      </code>
      <Button
        size="icon"
        variant="ghost"
        className="size-7"
        title="Copy SIP stream URL"
        aria-label="Copy SIP stream URL"
        onClick={() => void copy()}
      >
        <Copy aria-hidden />
      </Button>
    </div>
  );
}
