import { useNavigate, useRouterState } from "@tanstack/react-router";
import { PanelLeft, Plus } from "lucide-react";
import { Button } from "@/components/ui/button";
import { AssistantToggle } from "@/features/assistant";
import { NotificationBell } from "@/features/notifications/NotificationBell";
import { Separator } from "@/components/ui/misc";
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
  const { toggleSidebar } = useSidebar();
  return (
    <header className="flex h-14 shrink-0 items-center gap-2 border-b px-3">
      <Button variant="ghost" size="icon" onClick={toggleSidebar} aria-label="Toggle Sidebar">
        <PanelLeft aria-hidden />
      </Button>
      <Separator vertical />
      <Breadcrumbs />
      <div className="ml-auto flex items-center gap-2">
        {/* Slots: call-back indicator, agent availability. */}
        <ImpersonationBanner />
        <AssistantToggle />
        <NewRequestButton />
        <NotificationBell />
        <HeaderUserMenu />
      </div>
    </header>
  );
}
