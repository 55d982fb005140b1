import { useState, type KeyboardEvent, type RefObject } from "react";
import { Keyboard } from "lucide-react";
import { HoverCard as HoverCardPrimitive } from "radix-ui";
import { Button } from "@/components/ui/button";
import type { ChatConsoleController } from "./chatConsoleController";
import type { ChatTemplate, MemberCandidate } from "./chatApi";
import { ComposerPickers } from "./ComposerPickers";
import { Composer } from "./Composer";
import { pickerOpenedBy, textAfterClosing, type PickerKind } from "./composerPickers";
import type { ChatRecord } from "./chatTypes";
import { tagTicket, tagUser } from "./staffActions";

interface Props {
  controller: ChatConsoleController;
  chat: ChatRecord;
  text: string;
  onTextChange: (text: string) => void;
  onSend: () => void;
  textareaRef: RefObject<HTMLTextAreaElement | null>;
  templatesVersion: number;
  onEditTemplates: () => void;
}

const PICKER_KEYS = new Set(["ArrowUp", "ArrowDown", "Enter"]);

function ShortcutsCard({ open }: { open: boolean }) {
  const rows: [string, string][] = [
    ...(open ? [["!", "Access message templates"] as [string, string]] : []),
    ["@", "Tag a user"],
    ["#", "Tag a ticket"],
  ];
  return (
    <HoverCardPrimitive.Root openDelay={100}>
      <HoverCardPrimitive.Trigger asChild>
        <Button size="icon" variant="ghost" aria-label="Chat Shortcuts">
          <Keyboard aria-hidden />
        </Button>
      </HoverCardPrimitive.Trigger>
      <HoverCardPrimitive.Portal>
        <HoverCardPrimitive.Content side="top" align="start" className="z-50 w-60 rounded-md border bg-background p-3 text-sm shadow-md">
          <p className="mb-2 font-semibold">Chat Shortcuts</p>
          {rows.map(([key, text]) => (
            <p key={key} className="flex gap-2">
              <kbd className="rounded border px-1.5 font-mono text-xs">{key}</kbd>
              {text}
            </p>
          ))}
        </HoverCardPrimitive.Content>
      </HoverCardPrimitive.Portal>
    </HoverCardPrimitive.Root>
  );
}

/** The agent's composer with the template ("!"), user ("@") and ticket ("#") pickers. */
export function StaffComposer({ controller, chat, text, onTextChange, onSend, textareaRef, templatesVersion, onEditTemplates }: Props) {
  const [picker, setPicker] = useState<PickerKind | null>(null);
  const focusBox = () => setTimeout(() => textareaRef.current?.focus(), 0);

  const changeText = (next: string) => {
    onTextChange(next);
    const opened = pickerOpenedBy(next);
    if (opened && (opened !== "template" || !chat.is_closed)) setPicker(opened);
    else if (picker && !next.startsWith(picker === "template" ? "!" : picker === "user" ? "@" : "#")) setPicker(null);
  };
  const close = (kind: PickerKind, how: "dismissed" | "backspace") => {
    setPicker(null);
    onTextChange(how === "backspace" ? "" : textAfterClosing(kind, text));
    focusBox();
  };
  const chooseTemplate = (template: ChatTemplate) => {
    setPicker(null);
    onTextChange(template.message);
    focusBox();
  };
  const afterTagging = (tagged: boolean) => {
    if (!tagged) return;
    setPicker(null);
    onTextChange("");
  };
  const onKeyDownFirst = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === "Escape" && picker) {
      event.preventDefault();
      close(picker, "dismissed");
    } else if (picker === "template" && PICKER_KEYS.has(event.key)) event.preventDefault();
  };
  const openTagPicker = (kind: "user" | "ticket") => {
    onTextChange(kind === "user" ? "@" : "#");
    setPicker(kind);
  };

  const anchor = chat.is_closed ? (
    <div className="flex flex-wrap items-center gap-2 border-t p-3 text-sm text-muted-foreground">
      <span>This chat is closed. You can add tags:</span>
      <Button size="sm" variant="outline" onClick={() => openTagPicker("user")}>
        Tag User
      </Button>
      <Button size="sm" variant="outline" onClick={() => openTagPicker("ticket")}>
        Tag Ticket
      </Button>
    </div>
  ) : (
    <div>
      <Composer
        text={text}
        onTextChange={changeText}
        onSend={onSend}
        textareaRef={textareaRef}
        onKeyDownFirst={onKeyDownFirst}
        before={<ShortcutsCard open={!chat.is_closed} />}
      />
    </div>
  );

  return (
    <ComposerPickers
      open={picker}
      templatesVersion={templatesVersion}
      anchor={anchor}
      onClose={close}
      onTemplate={chooseTemplate}
      onUser={(member: MemberCandidate) => void tagUser(controller, chat.id, member).then(afterTagging)}
      onTicket={(ticket) => void tagTicket(controller, chat.id, ticket.id).then(afterTagging)}
      onEditTemplates={onEditTemplates}
    />
  );
}
