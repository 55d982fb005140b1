import { useEffect, useState } from "react";
import { Link, useRouterState } from "@tanstack/react-router";
import {
  Bell,
  Inbox,
  LayoutDashboard,
  LogOut,
  Menu,
  MessageSquare,
  Monitor,
  PlusCircle,
  Settings,
  User as UserIcon,
  type LucideIcon,
} from "lucide-react";
import { useAppSelector } from "@/lib/store";
import { Dialog, DialogContent, DialogTitle } from "@/components/ui/dialog";
import { usePermissions } from "@/lib/session/usePermissions";
import { ADMIN_ROLES, hasRole, STAFF_ROLES } from "@/lib/session/types";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { ProfileDialog } from "../profile/ProfileDialog";
import { useSignOutAction } from "../profile/useSignOutAction";
import { UserIdentity } from "../profile/UserIdentity";
import { ThemeControl } from "../theme/ThemeControl";
import { useSafeArea } from "./safeArea";

interface BarItem {
  name: string;
  to: string;
  icon: LucideIcon;
  permission: string;
  activePrefix?: string;
  needsRemoteAccess?: boolean;
}

const ITEMS: BarItem[] = [
  { name: "New", to: "/dashboard/support", icon: PlusCircle, permission: "support_create_ticket" },
  {
    name: "Inbox",
    to: "/dashboard/inbox/my-tickets",
    icon: Inbox,
    permission: "support_inbox_view_my_tickets",
    activePrefix: "/dashboard/inbox",
  },
  { name: "Chat", to: "/dashboard/chat", icon: MessageSquare, permission: "support_chat_view" },
  { name: "Remote", to: "/dashboard/remote", icon: Monitor, permission: "support_remote_access_view", needsRemoteAccess: true },
];

const onPhone = () => document.body.classList.contains("platform-mobile");

function usePhoneClass(): boolean {
  const [phone, setPhone] = useState(onPhone);
  useEffect(() => {
    const check = () => setPhone(onPhone());
    const timers = [100, 500, 1000].map((ms) => setTimeout(check, ms));
    const observer = new MutationObserver(() => {
      check();
      window.dispatchEvent(new Event("safeAreaUpdate"));
    });
    observer.observe(document.body, { attributes: true, attributeFilter: ["class"] });
    const announce = setTimeout(() => window.dispatchEvent(new Event("safeAreaUpdate")), 1500);
    return () => {
      timers.forEach(clearTimeout);
      clearTimeout(announce);
      observer.disconnect();
    };
  }, []);
  return phone;
}

/** The phone's bottom navigation with its "More" sheet. */
export function MobileBottomBar() {
  const phone = usePhoneClass();
  const { hasPermission } = usePermissions();
  const remoteAccess = useAppSelector((state) => state.auth.remoteAccess);
  const user = useAppSelector((state) => state.auth.user);
  const pathname = useRouterState({ select: (state) => state.location.pathname });
  const [moreOpen, setMoreOpen] = useState(false);
  const { setNotificationsPanelOpen } = useAvailableWidth();
  const [profileOpen, setProfileOpen] = useState(false);
  const signOut = useSignOutAction({ keepCachedPhone: true });
  const safeArea = useSafeArea(0);
  if (!phone) return null;

  const items = ITEMS.filter((item) => hasPermission(item.permission) && (!item.needsRemoteAccess || remoteAccess));
  return (
    <>
      <nav
        aria-label="Bottom navigation"
        className="fixed inset-x-0 z-30 flex border-t bg-background"
        style={{ bottom: safeArea.bottom, height: safeArea.navBarHeight + 22 }}
      >
        {items.slice(0, 4).map((item) => {
          const active = item.activePrefix ? pathname.startsWith(item.activePrefix) : pathname === item.to;
          return (
            <Link
              key={item.to}
              to={item.to}
              className={`flex flex-1 flex-col items-center justify-center text-xs ${active ? "text-primary" : ""}`}
            >
              <item.icon className="size-5" aria-hidden />
              {item.name}
            </Link>
          );
        })}
        <button className="flex flex-1 flex-col items-center justify-center text-xs" onClick={() => setMoreOpen(true)}>
          <Menu className="size-5" aria-hidden />
          More
        </button>
      </nav>
      <Dialog open={moreOpen} onOpenChange={setMoreOpen}>
        <DialogContent side="bottom" aria-describedby={undefined}>
          <DialogTitle className="sr-only">More</DialogTitle>
          {user && <UserIdentity user={user} fallback="initials" />}
          {items.slice(4).map((item) => (
            <Link key={item.to} to={item.to} onClick={() => setMoreOpen(false)}>
              {item.name}
            </Link>
          ))}
          {hasRole(user?.role, STAFF_ROLES) && (
            <Link to="/dashboard/hud" className="flex items-center gap-2" onClick={() => setMoreOpen(false)}>
              <LayoutDashboard className="size-4" aria-hidden /> HUD
            </Link>
          )}
          <button
            className="flex items-center gap-2 text-left"
            onClick={() => {
              setMoreOpen(false);
              setNotificationsPanelOpen(true);
            }}
          >
            <Bell className="size-4" aria-hidden /> Notifications
          </button>
          <button
            className="flex items-center gap-2 text-left"
            onClick={() => {
              setMoreOpen(false);
              setProfileOpen(true);
            }}
          >
            <UserIcon className="size-4" aria-hidden /> Profile
          </button>
          {hasRole(user?.role, ADMIN_ROLES) && (
            <Link to="/dashboard/admin/settings/general" className="flex items-center gap-2" onClick={() => setMoreOpen(false)}>
              <Settings className="size-4" aria-hidden /> Settings
            </Link>
          )}
          <ThemeControl />
          <button className="flex items-center gap-2 text-left" disabled={signOut.busy} onClick={() => void signOut.run()}>
            <LogOut className="size-4" aria-hidden /> {signOut.busy ? "Logging out..." : "Log out"}
          </button>
        </DialogContent>
      </Dialog>
      <ProfileDialog open={profileOpen} onOpenChange={setProfileOpen} />
    </>
  );
}
