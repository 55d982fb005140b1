import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { LicenseBadge, type SeatOutlook } from "./LicenseBadge";
import { fullName, UserAvatar } from "./UserAvatar";
import type { Computer, RemoteUser } from "./types";

const SEARCH_DEBOUNCE_MS = 300;

export function matchesUserSearch(user: RemoteUser, text: string): boolean {
  const needle = text.trim().toLowerCase();
  return [user.first_name, user.last_name, user.username].some((field) => (field ?? "").toLowerCase().includes(needle));
}

export function AddUsersSheet({
  open,
  onOpenChange,
  computer,
  users,
  outlookOf,
  onAdd,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  computer: Computer;
  users: RemoteUser[];
  outlookOf: (user: RemoteUser) => SeatOutlook;
  onAdd: (user: RemoteUser) => void;
}) {
  const [search, setSearch] = useState("");
  const settled = useDebouncedValue(search, SEARCH_DEBOUNCE_MS);
  const assigned = new Set(computer.assigned_users.map((user) => user.id));
  const candidates = users.filter((user) => !assigned.has(user.id) && matchesUserSearch(user, settled));
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className="left-auto right-0 top-0 h-full max-w-md translate-x-0 translate-y-0 content-start overflow-y-auto rounded-none">
        <DialogHeader>
          <DialogTitle>Add Users</DialogTitle>
          <DialogDescription>{`Assign users to ${computer.computer_name}`}</DialogDescription>
        </DialogHeader>
        <Input placeholder="Search users..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <ul className="grid gap-2">
          {candidates.map((user) => (
            <li key={user.id} data-testid="add-user-row" className="flex items-center gap-2 rounded-md border p-2">
              <UserAvatar user={user} />
              <span className="flex min-w-0 flex-1 flex-col">
                <span className="truncate font-medium">{fullName(user)}</span>
                <span className="truncate text-xs text-muted-foreground">{user.username}</span>
              </span>
              <LicenseBadge {...outlookOf(user)} />
              <Button size="sm" onClick={() => onAdd(user)}>
                Add
              </Button>
            </li>
          ))}
        </ul>
      </DialogContent>
    </Dialog>
  );
}
