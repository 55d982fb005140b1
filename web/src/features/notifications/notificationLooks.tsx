import { AlertCircle, CheckCircle2, Info } from "lucide-react";
import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";
import type { NotificationPriority, NotificationType } from "./types";

const TYPE_LOOKS: Record<string, { label: string; colour: string; iconColour: string; Icon: typeof Info }> = {
  info: {
    label: "Information",
    colour: "border-blue-300 bg-blue-50 text-blue-700 dark:border-blue-800 dark:bg-blue-950 dark:text-blue-300",
    iconColour: "text-blue-500",
    Icon: Info,
  },
  success: {
    label: "Success",
    colour: "border-green-300 bg-green-50 text-green-700 dark:border-green-800 dark:bg-green-950 dark:text-green-300",
    iconColour: "text-green-500",
    Icon: CheckCircle2,
  },
  warning: {
    label: "Warning",
    colour: "border-yellow-300 bg-yellow-50 text-yellow-700 dark:border-yellow-800 dark:bg-yellow-950 dark:text-yellow-300",
    iconColour: "text-yellow-500",
    Icon: AlertCircle,
  },
  error: {
    label: "Error",
    colour: "border-red-300 bg-red-50 text-red-700 dark:border-red-800 dark:bg-red-950 dark:text-red-300",
    iconColour: "text-red-500",
    Icon: AlertCircle,
  },
  system: {
    label: "System",
    colour: "border-purple-300 bg-purple-50 text-purple-700 dark:border-purple-800 dark:bg-purple-950 dark:text-purple-300",
    iconColour: "text-purple-500",
    Icon: Info,
  },
};

const PRIORITY_COLOURS: Record<string, string> = {
  low: "border-gray-300 bg-gray-50 text-gray-700 dark:border-gray-700 dark:bg-gray-900 dark:text-gray-300",
  normal: "border-blue-300 bg-blue-50 text-blue-700 dark:border-blue-800 dark:bg-blue-950 dark:text-blue-300",
  high: "border-orange-300 bg-orange-50 text-orange-700 dark:border-orange-800 dark:bg-orange-950 dark:text-orange-300",
  urgent: "border-red-300 bg-red-50 text-red-700 dark:border-red-800 dark:bg-red-950 dark:text-red-300",
};

export const NOTIFICATION_TYPES = ["info", "success", "warning", "error", "system"] as const;
export const NOTIFICATION_PRIORITIES = ["low", "normal", "high", "urgent"] as const;

const looksOf = (type: NotificationType) => TYPE_LOOKS[type] ?? TYPE_LOOKS.info!;
export const typeLabel = (type: NotificationType) => looksOf(type).label;
export const priorityLabel = (priority: NotificationPriority) => (priority ? priority[0]!.toUpperCase() + priority.slice(1) : "");

type Size = "default" | "sm";

export function TypeIcon({ type, className }: { type: NotificationType; className?: string }) {
  const { Icon, iconColour } = looksOf(type);
  return <Icon aria-hidden className={cn("size-4 shrink-0", iconColour, className)} />;
}

export function TypeBadge({ type, size = "default" }: { type: NotificationType; size?: Size }) {
  return <Badge className={cn(looksOf(type).colour, size === "sm" && "text-[10px]")}>{typeLabel(type)}</Badge>;
}

export function PriorityBadge({ priority, size = "default" }: { priority: NotificationPriority; size?: Size }) {
  return (
    <Badge className={cn(PRIORITY_COLOURS[priority] ?? PRIORITY_COLOURS.normal, size === "sm" && "text-[10px]")}>
      {priorityLabel(priority)}
    </Badge>
  );
}
