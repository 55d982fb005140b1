import type { KeyboardEvent, ReactNode, Ref } from "react";
import TextareaAutosize from "react-textarea-autosize";
import { SendHorizontal } from "lucide-react";
import { Button } from "@/components/ui/button";

interface Props {
  text: string;
  onTextChange: (text: string) => void;
  onSend: () => void;
  textareaRef: Ref<HTMLTextAreaElement>;
  /** Runs first; a handled key (default prevented) does not send. */
  onKeyDownFirst?: (event: KeyboardEvent<HTMLTextAreaElement>) => void;
  before?: ReactNode;
}

/** The message box: Enter sends, Shift+Enter adds a line, up to 6 rows. */
export function Composer({ text, onTextChange, onSend, textareaRef, onKeyDownFirst, before }: Props) {
  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    onKeyDownFirst?.(event);
    if (event.defaultPrevented) return;
    if (event.key === "Enter" && !event.shiftKey) {
      event.preventDefault();
      onSend();
    }
  };
  return (
    <div className="flex items-end gap-2 border-t p-3">
      {before}
      <TextareaAutosize
        ref={textareaRef}
        aria-label="Message"
        placeholder="Type your message here..."
        value={text}
        minRows={1}
        maxRows={6}
        onChange={(event) => onTextChange(event.target.value)}
        onKeyDown={onKeyDown}
        className="min-h-9 flex-1 resize-none rounded-md border bg-transparent px-3 py-2 text-sm focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
      />
      <Button size="icon" aria-label="Send message" onClick={onSend} disabled={text.trim() === ""}>
        <SendHorizontal aria-hidden />
      </Button>
    </div>
  );
}
