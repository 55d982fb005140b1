import { useNavigate, useRouterState } from "@tanstack/react-router";
import { PanelLeft, Plus } from "lucide-react";
import { Button } from "@/components/ui/button";
import { AgentAvailabilityMenu } from "@/features/chat-queues";
import { AssistantToggle } from "@/features/assistant";
import { NotificationBell } from "@/features/notifications";
import { ActiveCallMeTracker } from "@/features/support";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { STAFF_ROLES, hasRole } from "@/lib/session/types";
import { Separator } from "@/components/ui/separator";
import { useSidebar } from "@/components/layout/sidebar/SidebarProvider";
import { Breadcrumbs } from "./Breadcrumbs";
import { HeaderUserMenu } from "./HeaderUserMenu";
import { ImpersonationBanner } from "./ImpersonationBanner";

function NewRequestButton() {
  const navigate = useNavigate();
  const pathname = useRouterState({ select: (state) => state.location.pathname });
  const onClick = () => {
    if (pathname === "/dashboard/support") {
      const description = document.getElementById("description") as HTMLTextAreaElement | HTMLInputElement | null;
      if (description) {
        description.value = "";
        description.focus();
      }
    } else void navigate({ to: "/dashboard/support" });
  };
  return (
    <Button size="sm" onClick={onClick}>
      <Plus aria-hidden /> New Request
    </Button>
  );
}

export function Header() {
  const { toggleSidebar, isMobile } = useSidebar();
  const staff = hasRole(
    useSessionSelector((auth) => auth.user?.role),
    STAFF_ROLES,
  );
  return (
    // On a phone the page's name keeps its line whole and the actions move to a line of their own below it.
    <header className="flex min-h-14 shrink-0 items-center gap-2 border-b px-3 max-sm:flex-wrap max-sm:py-2">
      <Button variant="ghost" size="icon" onClick={toggleSidebar} aria-label="Toggle Sidebar">
        <PanelLeft aria-hidden />
      </Button>
      <Separator vertical />
      <Breadcrumbs />
      <div className="ml-auto flex items-center gap-2">
        <ActiveCallMeTracker />
        {staff && <AgentAvailabilityMenu small={isMobile} />}
        <ImpersonationBanner />
        <AssistantToggle />
        <NewRequestButton />
        <NotificationBell />
        <HeaderUserMenu />
      </div>
    </header>
  );
}
