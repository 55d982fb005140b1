import { Avatar } from "@/components/ui/avatar";
import type { TypingUser } from "./chatTypes";
import { initialsOf, typingText } from "./typingText";

export function TypingIndicator({ users }: { users: TypingUser[] }) {
  const first = users[0];
  if (!first) return null;
  return (
    <div data-testid="typing-indicator" className="flex items-center gap-2 animate-[fade-in_0.2s_ease-out]">
      <Avatar fallback={initialsOf(first.name)} className="size-7" />
      <span className="flex gap-1 rounded-2xl bg-muted px-3 py-2" aria-hidden>
        {[0, 150, 300].map((delay) => (
          <span key={delay} className="size-1.5 animate-bounce rounded-full bg-muted-foreground" style={{ animationDelay: `${delay}ms` }} />
        ))}
      </span>
      <span className="text-xs text-muted-foreground">{typingText(users)}</span>
    </div>
  );
}
