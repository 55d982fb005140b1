import { Outlet } from "@tanstack/react-router";
import { SectionBoundary } from "@/components/SectionBoundary";
import { TooltipProvider } from "@/components/ui/tooltip";
import { AssistantMessagesEffect } from "@/features/assistant";
import { NotificationCenterProvider } from "@/features/notifications/NotificationCenterProvider";
import { NotificationsPanel } from "@/features/notifications/NotificationsPanel";
import { cn } from "@/lib/utils";
import { AvailableWidthProvider } from "@/components/layout/AvailableWidthProvider";
import { Header } from "./header/Header";
import { MobileBottomBar } from "./mobile/MobileBottomBar";
import { MAIN_CONTENT_ID, SkipToContentLink } from "./SkipToContentLink";
import { AppSidebar } from "./sidebar/AppSidebar";
import { SidebarProvider } from "@/components/layout/sidebar/SidebarProvider";
import { useGrafanaDashboards } from "./sidebar/useGrafanaDashboards";
import { Splash } from "@/components/layout/Splash";
import { useDashboardStart } from "./useDashboardStart";

function LoadFailure() {
  return (
    <div role="alert" className="fixed inset-0 z-50 flex flex-col items-center justify-center gap-2 bg-background">
      <p className="font-semibold text-destructive">Error: Failed to load user data</p>
      <p className="text-sm text-muted-foreground">Redirecting to login...</p>
    </div>
  );
}

/** Every signed-in page sits in this layout. */
export function DashboardLayout() {
  const phase = useDashboardStart();
  const dashboards = useGrafanaDashboards();
  if (phase === "failed") return <LoadFailure />;
  const shown = phase !== "loading";
  return (
    <SidebarProvider>
      <TooltipProvider delayDuration={300}>
        <AvailableWidthProvider>
          <NotificationCenterProvider>
            <div
              data-testid="dashboard-layout"
              className={cn(
                "flex h-full w-full transition-all duration-[800ms]",
                shown ? "translate-y-0 scale-100 opacity-100" : "translate-y-2.5 scale-[0.98] opacity-0",
              )}
            >
              <SkipToContentLink />
              <AppSidebar dashboards={dashboards} />
              <div className="flex min-w-0 flex-1 flex-col">
                <Header />
                <div className="flex min-h-0 flex-1">
                  <main id={MAIN_CONTENT_ID} tabIndex={-1} className="min-h-0 min-w-0 flex-1 overflow-auto focus:outline-none">
                    <Outlet />
                  </main>
                  <SectionBoundary label="The notifications panel" className="w-96 shrink-0">
                    <NotificationsPanel />
                  </SectionBoundary>
                </div>
              </div>
            </div>
            <MobileBottomBar />
            <AssistantMessagesEffect />
          </NotificationCenterProvider>
        </AvailableWidthProvider>
      </TooltipProvider>
      {phase !== "ready" && <Splash leaving={phase === "fading"} />}
    </SidebarProvider>
  );
}
