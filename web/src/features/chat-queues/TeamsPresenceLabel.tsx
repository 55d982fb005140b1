import { cn } from "@/lib/utils";
import { presenceOf, type PresenceColour } from "./presence";

export const PRESENCE_DOT: Record<PresenceColour, string> = {
  green: "bg-green-500",
  red: "bg-red-500",
  amber: "bg-amber-500",
  purple: "bg-purple-500",
  grey: "bg-gray-400",
};

const TEXT: Record<PresenceColour, string> = {
  green: "text-green-700",
  red: "text-red-700",
  amber: "text-amber-700",
  purple: "text-purple-700",
  grey: "text-muted-foreground",
};

/** A Teams presence shown as a coloured label. */
export function TeamsPresenceLabel({ presence, className }: { presence: string | null | undefined; className?: string }) {
  const { label, colour } = presenceOf(presence);
  return (
    <span data-presence-colour={colour} className={cn("inline-flex items-center gap-1 text-xs font-medium", TEXT[colour], className)}>
      <span className={cn("size-2 rounded-full", PRESENCE_DOT[colour])} aria-hidden />
      {label}
    </span>
  );
}
