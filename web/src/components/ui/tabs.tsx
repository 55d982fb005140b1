import type { ComponentProps } from "react";
import { Tabs as Primitive } from "radix-ui";
import { cn } from "@/lib/utils";

export const Tabs = Primitive.Root;

export function TabsList({ className, ...props }: ComponentProps<typeof Primitive.List>) {
  return <Primitive.List data-slot="tabs-list" className={cn("inline-flex gap-1 rounded-lg bg-muted p-1", className)} {...props} />;
}

/** `tight` for narrow layouts. */
export function TabsTrigger({ className, tight, ...props }: ComponentProps<typeof Primitive.Trigger> & { tight?: boolean }) {
  return (
    <Primitive.Trigger
      data-slot="tabs-trigger"
      className={cn(
        "rounded-md px-3 py-1.5 text-sm data-[state=active]:bg-background data-[state=active]:shadow",
        tight && "px-2 py-1",
        className,
      )}
      {...props}
    />
  );
}

export function TabsContent({ className, ...props }: ComponentProps<typeof Primitive.Content>) {
  return <Primitive.Content data-slot="tabs-content" className={cn("pt-4", className)} {...props} />;
}
