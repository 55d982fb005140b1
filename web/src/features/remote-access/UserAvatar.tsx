import { cn } from "@/lib/utils";

export { Monitor as ComputerIcon } from "lucide-react";

// Colours by user id; computers' chips fall back to the first, the Users dialog to grey.
const AVATAR_COLOURS: Record<number, string> = {
  1: "bg-blue-100 text-blue-800 dark:bg-blue-900 dark:text-blue-100",
  2: "bg-green-100 text-green-800 dark:bg-green-900 dark:text-green-100",
  3: "bg-purple-100 text-purple-800 dark:bg-purple-900 dark:text-purple-100",
  4: "bg-red-100 text-red-800 dark:bg-red-900 dark:text-red-100",
  5: "bg-pink-100 text-pink-800 dark:bg-pink-900 dark:text-pink-100",
};
const GREY = "bg-gray-100 text-gray-800 dark:bg-gray-800 dark:text-gray-100";

export function avatarColour(userId: number, fallback: "first" | "grey"): string {
  return AVATAR_COLOURS[userId] ?? (fallback === "first" ? AVATAR_COLOURS[1]! : GREY);
}

export const userInitials = (user: { first_name?: string | null; last_name?: string | null }) =>
  `${user.first_name?.[0] ?? ""}${user.last_name?.[0] ?? ""}`.toUpperCase();

export const fullName = (user: { first_name?: string | null; last_name?: string | null }) =>
  `${user.first_name ?? ""} ${user.last_name ?? ""}`.trim();

export function UserAvatar({
  user,
  fallback = "first",
  className,
}: {
  user: { id: number; first_name?: string | null; last_name?: string | null };
  fallback?: "first" | "grey";
  className?: string;
}) {
  return (
    <span
      data-slot="user-avatar"
      title={fullName(user)}
      className={cn(
        "flex size-8 shrink-0 items-center justify-center rounded-full border-2 border-background text-xs font-semibold",
        avatarColour(user.id, fallback),
        className,
      )}
    >
      {userInitials(user)}
    </span>
  );
}
