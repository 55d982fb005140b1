import { useState, type ComponentProps } from "react";
import { Tabs as Primitive } from "radix-ui";
import { cn } from "@/lib/utils";

export const Tabs = Primitive.Root;

export function TabsList({ className, ...props }: ComponentProps<typeof Primitive.List>) {
  return (
    <Primitive.List
      data-slot="tabs-list"
      className={cn("inline-flex flex-wrap items-center gap-1 rounded-lg bg-muted p-1", className)}
      {...props}
    />
  );
}
/** `tight` for narrow layouts. */
export function TabsTrigger({ className, tight, ...props }: ComponentProps<typeof Primitive.Trigger> & { tight?: boolean }) {
  return (
    <Primitive.Trigger
      data-slot="tabs-trigger"
      className={cn(
        "inline-flex items-center justify-center rounded-md px-3 py-1 text-sm font-medium text-muted-foreground data-[state=active]:bg-background data-[state=active]:text-foreground data-[state=active]:shadow-sm",
        tight && "px-2 py-1",
        className,
      )}
      {...props}
    />
  );
}
export function TabsContent({ className, ...props }: ComponentProps<typeof Primitive.Content>) {
  return <Primitive.Content data-slot="tabs-content" className={cn("mt-4 min-h-0 flex-1 outline-none", className)} {...props} />;
}

/**
 * Tab content that stays mounted once shown, hidden while another tab is, so it keeps what the user
 * did and loads nothing again. `shownTab` is the Tabs' value; `eager` mounts it before it is first shown.
 */
export function KeptTabsContent({
  value,
  shownTab,
  eager = false,
  children,
  ...props
}: ComponentProps<typeof Primitive.Content> & { shownTab: string; eager?: boolean }) {
  const shown = value === shownTab;
  const [mounted, setMounted] = useState(eager || shown);
  if (shown && !mounted) setMounted(true);
  return (
    <TabsContent value={value} forceMount hidden={!shown} {...props}>
      {mounted && children}
    </TabsContent>
  );
}
