import { formatDistanceToNow } from "date-fns";
import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";

const PRIORITY_COLOURS: Record<string, string> = {
  Critical: "border-red-200 bg-red-100 text-red-800",
  Urgent: "border-orange-200 bg-orange-100 text-orange-800",
  Priority: "border-yellow-200 bg-yellow-100 text-yellow-800",
  Standard: "border-green-200 bg-green-100 text-green-800",
};

export function PriorityBadge({ name, className }: { name?: string | null; className?: string }) {
  if (!name) return null;
  return <Badge className={cn("truncate", PRIORITY_COLOURS[name] ?? "border-blue-200 bg-blue-100 text-blue-800", className)}>{name}</Badge>;
}

export function StatusBadge({ status, closed }: { status?: string | null; closed?: boolean }) {
  if (!status) return null;
  return (
    <Badge
      className={cn("truncate", closed ? "border-gray-200 bg-gray-100 text-gray-700" : "border-green-200 bg-green-100 text-green-800")}
    >
      {status}
    </Badge>
  );
}

/** "5 minutes ago"; nothing for a missing or broken date. */
export function timeAgo(text: string | null | undefined): string {
  if (!text) return "";
  const date = new Date(text);
  return Number.isNaN(date.getTime()) ? "" : formatDistanceToNow(date, { addSuffix: true });
}
