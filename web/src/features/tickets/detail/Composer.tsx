import { useState, type KeyboardEvent, type RefObject } from "react";
import TextareaAutosize from "react-textarea-autosize";
import { Send } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { useDraft } from "@/lib/useDraft";
import { ticketApi } from "../api/ticketApi";
import type { TimelineItem } from "../api/ticketTypes";
import { AttachFilesButton } from "@/components/files/AttachFilesButton";
import { FileChips } from "@/components/files/FileChips";

interface Props {
  ticketId: number;
  inputRef: RefObject<HTMLTextAreaElement | null>;
  onAdded: (items: TimelineItem[]) => void;
  onNotFound: (error: unknown) => boolean;
}

type Stage = "uploading" | "processing" | null;

/** Notes and file uploads; a failure puts the text (and files) back. The text waits for the user's return per ticket. */
export function Composer({ ticketId, inputRef, onAdded, onNotFound }: Props) {
  const [text, setText] = useDraft(`ticket:${ticketId}`);
  const [files, setFiles] = useState<File[]>([]);
  const [sending, setSending] = useState(false);
  const [stage, setStage] = useState<Stage>(null);
  const [progress, setProgress] = useState(0);
  const busy = sending || stage !== null;

  const sendNote = async () => {
    const note = text;
    if (!note.trim()) return;
    setText("");
    setSending(true);
    try {
      const created = await ticketApi.createNote(ticketId, { text: note, detail_description_flag: true, internal_flag: false });
      if (!created) throw new Error("empty reply");
      onAdded([created]);
    } catch (error) {
      setText(note);
      if (!onNotFound(error)) toast.error("Failed to create note. Please try again.");
    } finally {
      setSending(false);
    }
  };

  const upload = async () => {
    const form = new FormData();
    files.forEach((file) => form.append("files", file));
    if (text.trim()) form.append("note", JSON.stringify({ text }));
    setStage("uploading");
    setProgress(0);
    try {
      const response = await ticketApi.uploadAttachments(ticketId, form, setProgress);
      setStage("processing");
      onAdded(response.data.timeline_items ?? []);
      setText("");
      setFiles([]);
    } catch (error) {
      if (!onNotFound(error)) toast.error("Failed to upload files. Please try again.");
    } finally {
      setStage(null);
    }
  };

  const send = () => void (files.length > 0 ? upload() : sendNote());

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== "Enter") return;
    if (event.shiftKey) {
      const box = event.currentTarget;
      requestAnimationFrame(() => (box.scrollTop = box.scrollHeight));
      return;
    }
    event.preventDefault();
    if (!busy) send();
  };

  return (
    <div className="relative border-t p-3">
      {stage && (
        <div role="status" className="absolute inset-x-3 -top-12 rounded-md border bg-background p-2 text-xs shadow">
          <p>{stage === "uploading" ? `Uploading files... ${progress}%` : "Processing upload..."}</p>
          <div className="mt-1 h-1.5 rounded bg-muted">
            <div className="h-full rounded bg-primary transition-all" style={{ width: `${stage === "uploading" ? progress : 100}%` }} />
          </div>
        </div>
      )}
      <div className="mb-2 empty:hidden">
        <FileChips files={files} onRemove={(index) => setFiles((current) => current.filter((_, at) => at !== index))} />
      </div>
      <div className="flex items-end gap-2">
        <AttachFilesButton disabled={busy} testId="composer-files" onFiles={(chosen) => setFiles((current) => [...current, ...chosen])} />
        <TextareaAutosize
          ref={inputRef}
          value={text}
          maxRows={6}
          placeholder="Write a message..."
          aria-label="Message"
          disabled={busy}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={onKeyDown}
          className="min-h-9 flex-1 resize-none rounded-md border bg-background px-3 py-2 text-sm outline-none focus-visible:ring-2 focus-visible:ring-ring"
        />
        <Button size="icon" aria-label="Send" disabled={busy || (!text.trim() && files.length === 0)} onClick={send}>
          <Send aria-hidden />
        </Button>
      </div>
    </div>
  );
}
