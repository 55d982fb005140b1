import { UserAvatar } from "./UserAvatar";
import type { UserSummary } from "./types";

const SHOWN = 6;

export function AssignedAvatars({ users, onClick }: { users: UserSummary[]; onClick?: () => void }) {
  if (users.length === 0) return <span className="text-sm text-muted-foreground">No users assigned</span>;
  const hidden = users.length - SHOWN;
  const avatars = (
    <span className="flex -space-x-2">
      {users.slice(0, SHOWN).map((user) => (
        <UserAvatar key={user.id} user={user} />
      ))}
      {hidden > 0 && (
        <span
          title={`${hidden} more users`}
          className="flex size-8 items-center justify-center rounded-full border-2 border-background bg-muted text-xs"
        >
          +{hidden}
        </span>
      )}
    </span>
  );
  return onClick ? (
    <button type="button" aria-label="Manage assigned users" onClick={onClick}>
      {avatars}
    </button>
  ) : (
    avatars
  );
}
