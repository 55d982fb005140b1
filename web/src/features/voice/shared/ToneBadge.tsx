import type { ComponentProps } from "react";
import { Badge } from "@/components/ui/badge";
import { cn } from "@/lib/utils";
import { tone, type Tone } from "./formats";

export function ToneBadge({ variant = "outline", className, ...props }: ComponentProps<"span"> & { variant?: Tone }) {
  return <Badge data-tone={variant} className={cn(tone[variant], className)} {...props} />;
}
