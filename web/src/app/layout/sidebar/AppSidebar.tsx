import { useEffect, useState } from "react";
import { Link, useRouterState } from "@tanstack/react-router";
import { ChevronRight, type LucideIcon } from "lucide-react";
import { Collapsible } from "radix-ui";
import { useAppSelector } from "@/lib/store";
import { useAiAccess } from "@/features/assistant";
import { Dialog, DialogContent, DialogTitle } from "@/components/ui/dialog";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { Tooltip } from "@/components/ui/tooltip";
import { cn } from "@/lib/utils";
import { CompanySwitcher } from "./CompanySwitcher";
import { navigationGroups, visibleNavigation, type DashboardEntry, type NavItem } from "./navigation";
import { SidebarUserMenu } from "./SidebarUserMenu";
import { useSidebar } from "@/components/layout/sidebar/SidebarProvider";

const itemClass = (active: boolean) =>
  cn("flex h-8 w-full items-center gap-2 rounded-md px-2 text-sm hover:bg-accent", active && "bg-accent font-medium");

function useActivePaths(): string[] {
  return useRouterState({ select: (state) => state.matches.map((match) => match.pathname.replace(/\/$/, "")) });
}

function ItemIcon({ icon: Icon }: { icon?: LucideIcon }) {
  return Icon ? <Icon className="size-4 shrink-0" aria-hidden /> : <span className="size-4 shrink-0" />;
}

function NavEntry({ item, collapsed, onNavigate }: { item: NavItem; collapsed: boolean; onNavigate: () => void }) {
  const active = useActivePaths();
  const children = item.children ?? [];
  const target = children.length === 1 ? children[0]!.to : item.to;
  const childActive = children.some((child) => child.to && active.includes(child.to));
  const [open, setOpen] = useState(childActive);

  if (children.length <= 1) {
    const link = (
      <Link to={target!} className={itemClass(Boolean(target && active.includes(target)))} onClick={onNavigate}>
        <ItemIcon icon={item.icon} />
        {!collapsed && <span className="truncate">{children.length === 1 ? children[0]!.name : item.name}</span>}
      </Link>
    );
    return collapsed ? <Tooltip label={item.name}>{link}</Tooltip> : link;
  }

  const childLinks = children.map((child) => (
    <Link key={child.to} to={child.to!} className={itemClass(active.includes(child.to!))} onClick={onNavigate}>
      <span className="truncate">{child.name}</span>
    </Link>
  ));
  if (collapsed) {
    return (
      <Popover>
        <PopoverTrigger className={itemClass(childActive)} aria-label={item.name}>
          <ItemIcon icon={item.icon} />
        </PopoverTrigger>
        <PopoverContent side="right" align="start" className="w-48">
          <p className="px-2 pb-1 text-xs font-semibold text-muted-foreground">{item.name}</p>
          {childLinks}
        </PopoverContent>
      </Popover>
    );
  }
  return (
    <Collapsible.Root open={open} onOpenChange={setOpen}>
      <Collapsible.Trigger className={itemClass(false)}>
        <ItemIcon icon={item.icon} />
        <span className="flex-1 truncate text-left">{item.name}</span>
        <ChevronRight className={cn("size-4 transition-transform", open && "rotate-90")} aria-hidden />
      </Collapsible.Trigger>
      <Collapsible.Content className="ml-4 border-l pl-2">{childLinks}</Collapsible.Content>
    </Collapsible.Root>
  );
}

interface SidebarBodyProps {
  collapsed: boolean;
  /** In the phone sheet, whose close button sits over the company row. */
  inSheet?: boolean;
  onNavigate: () => void;
  dashboards: DashboardEntry[];
}

function SidebarBody({ collapsed, inSheet = false, onNavigate, dashboards }: SidebarBodyProps) {
  const user = useAppSelector((state) => state.auth.user);
  const remoteAccess = useAppSelector((state) => state.auth.remoteAccess);
  const aiAccess = useAiAccess();
  const groups = visibleNavigation(navigationGroups(dashboards), user, { remoteAccess, aiAccess });
  return (
    <div className="flex h-full min-w-0 flex-col">
      <div className={cn("border-b p-2", inSheet && "pr-10")}>
        <CompanySwitcher collapsed={collapsed} />
      </div>
      <nav aria-label="Main" className="flex-1 overflow-y-auto p-2">
        {groups.map((group) => (
          <div key={group.label} className="mb-3">
            {!collapsed && <p className="px-2 pb-1 text-xs font-semibold text-muted-foreground">{group.label}</p>}
            <div className="flex flex-col gap-0.5">
              {group.items.map((item) => (
                <NavEntry key={item.name} item={item} collapsed={collapsed} onNavigate={onNavigate} />
              ))}
            </div>
          </div>
        ))}
      </nav>
      <div className="border-t p-2">
        <SidebarUserMenu collapsed={collapsed} />
      </div>
    </div>
  );
}

export function AppSidebar({ dashboards }: { dashboards: DashboardEntry[] }) {
  const { open, isMobile, openMobile, setOpenMobile } = useSidebar();
  // The sheet is rebuilt each time the window turns narrow.
  const [sheetKey, setSheetKey] = useState(0);
  useEffect(() => {
    if (isMobile) setSheetKey((key) => key + 1);
  }, [isMobile]);

  if (isMobile) {
    return (
      <Dialog open={openMobile} onOpenChange={setOpenMobile} key={sheetKey}>
        {/* One shrinkable column: an auto column would grow to a long company name and push the nav past the sheet. */}
        <DialogContent side="left" className="w-[18rem] grid-cols-1 p-0" aria-describedby={undefined}>
          <DialogTitle className="sr-only">Navigation</DialogTitle>
          <SidebarBody collapsed={false} inSheet onNavigate={() => setOpenMobile(false)} dashboards={dashboards} />
        </DialogContent>
      </Dialog>
    );
  }
  return (
    <aside
      data-testid="sidebar"
      data-state={open ? "expanded" : "collapsed"}
      className="h-full shrink-0 border-r bg-sidebar transition-[width] duration-200"
      style={{ width: open ? 256 : 48 }}
    >
      <SidebarBody collapsed={!open} onNavigate={() => undefined} dashboards={dashboards} />
    </aside>
  );
}
