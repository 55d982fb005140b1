import { Avatar } from "@/components/ui/avatar";
import type { User } from "@/lib/session/types";
import { initialsOf } from "@/lib/utils";

export const displayName = (user: User) => [user.first_name, user.last_name].filter(Boolean).join(" ") || user.email;

export function firstLetter(user: User): string {
  return (user.first_name?.[0] ?? user.email?.[0] ?? "?").toUpperCase();
}

export function UserIdentity({ user, fallback, compact }: { user: User; fallback: "letter" | "initials"; compact?: boolean }) {
  const text = fallback === "letter" ? firstLetter(user) : initialsOf(user.first_name) || firstLetter(user);
  return (
    <span className="flex min-w-0 items-center gap-2">
      <Avatar src={user.picture} fallback={text} />
      {!compact && (
        <span className="flex min-w-0 flex-col text-left">
          <span className="truncate text-sm font-medium">{displayName(user)}</span>
          <span className="truncate text-xs text-muted-foreground">{user.email}</span>
        </span>
      )}
    </span>
  );
}
