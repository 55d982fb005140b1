import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";
import { colourOfType, PTO_TYPES, statusOf, type PtoColour, type PtoStatus } from "./ptoTypes";

export const BADGE_COLOURS: Record<PtoColour, string> = {
  blue: "border-blue-200 bg-blue-100 text-blue-800",
  green: "border-green-200 bg-green-100 text-green-800",
  grey: "border-gray-200 bg-gray-100 text-gray-800",
  purple: "border-purple-200 bg-purple-100 text-purple-800",
  orange: "border-orange-200 bg-orange-100 text-orange-800",
  red: "border-red-200 bg-red-100 text-red-800",
  pink: "border-pink-200 bg-pink-100 text-pink-800",
};

/** Solid fills for calendar chips, dots and bars. */
export const CALENDAR_COLOURS: Record<PtoColour, string> = {
  blue: "bg-blue-500",
  green: "bg-green-500",
  grey: "bg-gray-500",
  purple: "bg-purple-500",
  orange: "bg-orange-500",
  red: "bg-red-500",
  pink: "bg-pink-500",
};

const STATUS_LOOKS: Record<PtoStatus, { label: string; className: string }> = {
  pending: { label: "Pending", className: "border-yellow-200 bg-yellow-100 text-yellow-800" },
  approved: { label: "Approved", className: "border-green-200 bg-green-100 text-green-800" },
  rejected: { label: "Rejected", className: "border-red-200 bg-red-100 text-red-800" },
};

export function labelOfType(type: string): string {
  const key = type.toLowerCase();
  return PTO_TYPES.find((entry) => entry.value === key || entry.label.toLowerCase() === key)?.label ?? type;
}

export function PtoTypeBadge({ type, label, className }: { type: string; label?: string; className?: string }) {
  return <Badge className={cn(BADGE_COLOURS[colourOfType(type)], className)}>{label ?? labelOfType(type)}</Badge>;
}

export function PtoStatusBadge({ status, label }: { status: string | null | undefined; label?: string }) {
  const look = STATUS_LOOKS[statusOf(status)];
  return <Badge className={look.className}>{label ?? look.label}</Badge>;
}

export function BonusBadge() {
  return <Badge className="border-amber-200 bg-amber-100 text-amber-800">Bonus</Badge>;
}
