import { useEffect, useRef, useState } from "react";
import { format } from "date-fns";
import { Check, Copy, Download, FileText } from "lucide-react";
import { toast } from "sonner";
import { Avatar } from "@/components/ui/avatar";
import { cn, initialsOf } from "@/lib/utils";
import { ticketApi } from "../api/ticketApi";
import type { TimelineItem } from "../api/ticketTypes";
import { timeAgo } from "../ticketLooks";
import { NoteMarkdown } from "./NoteMarkdown";
import { sizeText } from "./sizeText";

interface Props {
  item: TimelineItem;
  ticketId: number;
  mine: boolean;
  isMobile: boolean;
  onNotFound: (error: unknown) => boolean;
}

function TimeLine({ item }: { item: TimelineItem }) {
  return (
    <span className="text-xs text-muted-foreground">
      {format(new Date(item.date_created), "h:mm a")} • {timeAgo(item.date_created)}
    </span>
  );
}

function CopyNote({ text }: { text: string }) {
  const [copied, setCopied] = useState(false);
  const copy = async () => {
    await navigator.clipboard.writeText(text);
    setCopied(true);
    setTimeout(() => setCopied(false), 1000);
  };
  return (
    <button
      type="button"
      onClick={() => void copy()}
      className="inline-flex items-center gap-1 text-xs text-muted-foreground hover:text-foreground"
    >
      {copied ? <Check className="size-3" aria-hidden /> : <Copy className="size-3" aria-hidden />}
      {copied ? "Copied!" : "Copy note"}
    </button>
  );
}

function DocumentBubble({ item, ticketId, onNotFound }: Pick<Props, "item" | "ticketId" | "onNotFound">) {
  const download = () =>
    ticketApi.downloadAttachment(ticketId, item.guid ?? "", item.file_name ?? "").catch((error: unknown) => {
      if (!onNotFound(error)) toast.error("Failed to download file");
    });
  return (
    <div data-testid="document-item" className="flex items-center gap-3 rounded-lg border bg-card px-3 py-2">
      <FileText aria-hidden className="size-8 shrink-0 text-primary" />
      <div className="min-w-0">
        <p className="truncate text-sm font-medium">{item.file_name}</p>
        <p className="text-xs text-muted-foreground">
          {sizeText(item.size ?? 0)}
          {item.document_type ? ` • ${item.document_type}` : ""}
        </p>
      </div>
      <button
        type="button"
        aria-label="Download file"
        title="Download file"
        onClick={() => void download()}
        className="rounded p-1 hover:bg-accent"
      >
        <Download className="size-4" aria-hidden />
      </button>
    </div>
  );
}

/** One note, time entry or document of the conversation. */
export function TimelineEntry({ item, ticketId, mine, isMobile, onNotFound }: Props) {
  const author = item.created_by_name || "System";
  const isDocument = item.type === "document";
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => {
    ref.current?.animate?.(
      [
        { opacity: 0, transform: "translateY(6px)" },
        { opacity: 1, transform: "none" },
      ],
      { duration: 300, easing: "ease-out" },
    );
  }, []);
  return (
    <div ref={ref} data-testid="timeline-item" data-mine={mine || undefined} className={cn("flex gap-2", mine && "flex-row-reverse")}>
      {!isMobile && !isDocument && <Avatar fallback={initialsOf(item.created_by_name) || "S"} />}
      <div className={cn("flex min-w-0 max-w-[80%] flex-col gap-1", mine && "items-end")}>
        {isDocument ? (
          <>
            <TimeLine item={item} />
            <DocumentBubble item={item} ticketId={ticketId} onNotFound={onNotFound} />
          </>
        ) : (
          <>
            <div className="flex items-baseline gap-2">
              <span className="text-sm font-medium">{author}</span>
              <TimeLine item={item} />
            </div>
            <div className={cn("max-w-full rounded-lg px-3 py-2", mine ? "bg-primary/10" : "bg-muted")}>
              <NoteMarkdown text={item.text ?? ""} />
            </div>
            {(item.type === "time_entry" || item.detail_description_flag) && (
              <div className="flex gap-3 text-xs text-muted-foreground">
                {item.type === "time_entry" && <span>🕒 Time Entry</span>}
                {item.detail_description_flag && <CopyNote text={item.text ?? ""} />}
              </div>
            )}
          </>
        )}
      </div>
    </div>
  );
}
