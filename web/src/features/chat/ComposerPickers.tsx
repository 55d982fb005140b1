import { useState, type ReactNode } from "react";
import { Pencil } from "lucide-react";
import { Popover as PopoverPrimitive } from "radix-ui";
import { Avatar } from "@/components/ui/avatar";
import { Badge } from "@/components/ui/badge";
import { Button } from "@/components/ui/button";
import { chatApi, type ChatTemplate, type MemberCandidate } from "./chatApi";
import type { PickerKind } from "./composerPickers";
import { PickerList } from "./PickerList";
import { initialsOf } from "./typingText";
import { useDebouncedSearch } from "./useDebouncedSearch";

interface Props {
  open: PickerKind | null;
  /** A template change elsewhere; the template list loads again. */
  templatesVersion: number;
  anchor: ReactNode;
  onClose: (kind: PickerKind, how: "dismissed" | "backspace") => void;
  onTemplate: (template: ChatTemplate) => void;
  onUser: (member: MemberCandidate) => void;
  onTicket: (ticket: { id: number; summary: string }) => void;
  onEditTemplates: () => void;
}

function TemplatePicker({
  version,
  ...props
}: Pick<Props, "onTemplate" | "onEditTemplates"> & { version: number; close: (how: "dismissed" | "backspace") => void }) {
  const [search, setSearch] = useState("");
  const found = useDebouncedSearch({
    active: true,
    search,
    delayMs: 200,
    load: chatApi.findTemplates,
    failureLog: "Error loading templates:",
    version,
  });
  return (
    <PickerList<ChatTemplate>
      placeholder="Search templates..."
      heading="Template Messages"
      search={search}
      onSearch={setSearch}
      items={found.items}
      loading={found.loading}
      loadingText="Loading templates..."
      emptyText={search ? "No templates found." : "No template messages found."}
      itemKey={(template) => template.id}
      renderItem={(template) => (
        <span className="flex flex-col gap-0.5">
          <span className="flex items-center gap-2 font-medium">
            !{template.shortcut}
            {template.is_public && <Badge className="text-[10px]">Public</Badge>}
          </span>
          <span className="truncate text-xs text-muted-foreground">{template.message}</span>
        </span>
      )}
      onChoose={props.onTemplate}
      onClose={() => props.close("dismissed")}
      onBackspaceEmpty={() => props.close("backspace")}
      headerAction={
        <Button size="sm" variant="ghost" className="h-6 px-2 text-xs" onClick={props.onEditTemplates}>
          <Pencil aria-hidden /> Edit Templates
        </Button>
      }
    />
  );
}

function UserPicker({ onUser, close }: { onUser: Props["onUser"]; close: () => void }) {
  const [search, setSearch] = useState("");
  const found = useDebouncedSearch({
    active: true,
    search,
    delayMs: 300,
    load: chatApi.searchMembers,
    failureLog: "Error searching users:",
  });
  return (
    <PickerList<MemberCandidate>
      placeholder="Search users to tag..."
      heading="Users"
      search={search}
      onSearch={setSearch}
      items={found.items}
      loading={found.loading}
      loadingText="Loading users..."
      emptyText="No users found."
      itemKey={(member) => member.uuid}
      renderItem={(member) => (
        <span className="flex items-center gap-2">
          <Avatar fallback={initialsOf(member.name || member.email)} className="size-6 text-[10px]" />
          <span className="flex min-w-0 flex-col">
            <span className="truncate">{member.name || member.email}</span>
            <span className="truncate text-xs text-muted-foreground">{member.email}</span>
          </span>
        </span>
      )}
      onChoose={onUser}
      onClose={close}
    />
  );
}

function TicketPicker({ onTicket, close }: { onTicket: Props["onTicket"]; close: () => void }) {
  const [search, setSearch] = useState("");
  const found = useDebouncedSearch({
    active: true,
    search,
    delayMs: 300,
    load: chatApi.searchTickets,
    failureLog: "Error searching tickets:",
  });
  return (
    <PickerList<{ id: number; summary: string }>
      placeholder="Search by ticket number or description..."
      heading="Tickets"
      search={search}
      onSearch={setSearch}
      items={found.items}
      loading={found.loading}
      loadingText="Loading tickets..."
      emptyText="No tickets found. Please try a different search."
      itemKey={(ticket) => ticket.id}
      renderItem={(ticket) => (
        <span className="flex gap-2">
          <span className="font-medium">#{ticket.id}</span>
          <span className="truncate">{ticket.summary}</span>
        </span>
      )}
      onChoose={onTicket}
      onClose={close}
    />
  );
}

/** The "!", "@" and "#" pickers, in a popover above the composer. */
export function ComposerPickers({ open, templatesVersion, anchor, onClose, ...choose }: Props) {
  return (
    <PopoverPrimitive.Root open={open !== null} onOpenChange={(next) => !next && open && onClose(open, "dismissed")}>
      <PopoverPrimitive.Anchor asChild>{anchor}</PopoverPrimitive.Anchor>
      <PopoverPrimitive.Portal>
        <PopoverPrimitive.Content
          side="top"
          align="start"
          sideOffset={6}
          onCloseAutoFocus={(event) => event.preventDefault()}
          className="z-50 w-[400px] rounded-md border bg-background p-2 shadow-md"
          aria-label="Picker"
        >
          {open === "template" && (
            <TemplatePicker
              version={templatesVersion}
              onTemplate={choose.onTemplate}
              onEditTemplates={choose.onEditTemplates}
              close={(how) => onClose("template", how)}
            />
          )}
          {open === "user" && <UserPicker onUser={choose.onUser} close={() => onClose("user", "dismissed")} />}
          {open === "ticket" && <TicketPicker onTicket={choose.onTicket} close={() => onClose("ticket", "dismissed")} />}
        </PopoverPrimitive.Content>
      </PopoverPrimitive.Portal>
    </PopoverPrimitive.Root>
  );
}
