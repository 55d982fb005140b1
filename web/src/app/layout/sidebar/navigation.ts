import type { LucideIcon } from "lucide-react";
import {
  BarChart3,
  Bot,
  Building2,
  CalendarDays,
  FileClock,
  Inbox,
  LayoutDashboard,
  MessageSquare,
  Monitor,
  Phone,
  Plug,
  PlusCircle,
  Settings,
  ShieldCheck,
  UserCog,
  Users,
  UserX,
} from "lucide-react";
import type { User } from "@/lib/session/types";

export interface NavCheck {
  /** One permission, or a list (any of them unless `requireAll`). */
  permission?: string | string[];
  requireAll?: boolean;
  roles?: string[];
  /** Extra condition the caller supplies (remote access, AI access). */
  when?: keyof NavFlags;
}

export interface NavItem extends NavCheck {
  name: string;
  to?: string;
  icon?: LucideIcon;
  children?: NavItem[];
}

export interface NavGroup {
  label: string;
  items: NavItem[];
}

export interface NavFlags {
  remoteAccess: boolean;
  aiAccess: boolean;
}

export interface DashboardEntry {
  uid: string;
  title: string;
}

const STAFF = ["ADMIN", "MEMBER_ADMIN", "MEMBER"];
const ADMINS = ["ADMIN", "MEMBER_ADMIN"];
const sub = (base: string, pairs: [string, string, NavCheck?][]): NavItem[] =>
  pairs.map(([name, path, check]) => ({ name, to: base + path, ...check }));

export function navigationGroups(dashboards: DashboardEntry[]): NavGroup[] {
  return [
    {
      label: "Support",
      items: [
        { name: "New Request", to: "/dashboard/support", icon: PlusCircle, permission: "support_create_ticket" },
        {
          name: "Inbox",
          icon: Inbox,
          children: [
            { name: "My Tickets", to: "/dashboard/inbox/my-tickets", permission: "support_inbox_view_my_tickets" },
            { name: "Company Tickets", to: "/dashboard/inbox/company-tickets", permission: "support_inbox_view_company_tickets" },
          ],
        },
        { name: "Chat", to: "/dashboard/chat", icon: MessageSquare, permission: "support_chat_view" },
        { name: "Remote", to: "/dashboard/remote", icon: Monitor, permission: "support_remote_access_view", when: "remoteAccess" },
        { name: "The Vantrel", to: "/dashboard/the-vantrel", icon: Bot, when: "aiAccess" },
      ],
    },
    {
      label: "Admin",
      items: [
        { name: "Members", to: "/dashboard/admin/members", icon: Users, permission: "members_view" },
        { name: "Clients", to: "/dashboard/admin/clients", icon: UserCog, permission: "clients_view" },
        { name: "Guests", to: "/dashboard/admin/guests", icon: UserX, permission: "guests_view" },
        { name: "Companies", to: "/dashboard/admin/companies", icon: Building2, permission: "companies_view" },
        {
          name: "Roles",
          icon: ShieldCheck,
          permission: "companies_view",
          children: [
            { name: "Client Roles", to: "/dashboard/admin/roles", permission: "clients_manage_roles_and_permissions" },
            { name: "Member Roles", to: "/dashboard/admin/member-roles", permission: "members_manage_roles_and_permissions" },
          ],
        },
        {
          name: "Integrations",
          icon: Plug,
          children: sub("/dashboard/admin/integrations/", [
            ["ConnectWise", "connectwise"],
            ["IT Glue", "itglue"],
            ["ScreenConnect", "screenconnect"],
            ["TimeZest", "timezest"],
            ["OpenWebUI", "openwebui"],
            ["Secret Inventory", "keyvault"],
          ]).map((item) => ({ ...item, permission: "integrations_view" })),
        },
        { name: "Audit Log", to: "/dashboard/admin/audit", icon: FileClock, permission: "audit_view" },
        {
          name: "Settings",
          icon: Settings,
          children: sub("/dashboard/admin/settings/", [
            ["General", "general", { roles: ADMINS }],
            ["Phone", "phone", { roles: ADMINS }],
            ["Boards", "boards", { roles: ADMINS }],
            ["SMTP", "smtp", { permission: "smtp_settings_manage" }],
            ["AI Access", "ai-access", { roles: ADMINS }],
          ]),
        },
        {
          name: "PTO",
          icon: CalendarDays,
          roles: STAFF,
          children: sub("/dashboard/admin/pto/", [
            ["Calendar", "calendar"],
            ["New Request", "request"],
            ["My Requests", "my-requests"],
            ["All Requests", "requests", { permission: "pto_manage_settings" }],
            ["My Approvals", "approvals", { permission: "pto_approve_requests" }],
            ["Settings", "settings", { permission: "pto_manage_settings" }],
          ]),
        },
        {
          name: "Communication",
          icon: Phone,
          roles: STAFF,
          children: [
            ...sub("/dashboard/admin/voice/", [
              ["Voice Settings", "settings", { roles: ADMINS }],
              ["Voice Workflows", "workflows", { permission: "voice_manage_workflows" }],
              ["Voice Queues", "queues", { permission: "voice_manage_queues" }],
              ["Voice Agents", "agents", { permission: "voice_manage_agents" }],
              ["Audio Files", "audio-files", { permission: "voice_manage_audio_files" }],
              ["Call History", "call-history", { permission: "voice_view_call_history" }],
            ]),
            ...sub("/dashboard/admin/chat/", [
              ["Chat Queues", "queues", { permission: "chat_queues_manage" }],
              ["Chat Routing", "board-mappings", { permission: "chat_queues_manage" }],
            ]),
          ],
        },
        {
          name: "Dashboards",
          icon: BarChart3,
          roles: ADMINS,
          children: [
            ...dashboards.map((board) => ({ name: board.title, to: `/dashboard/analytics/${board.uid}` })),
            { name: "Manage Dashboards", to: "/dashboard/analytics-manage" },
            { name: "Explore", to: "/dashboard/analytics-explore" },
            { name: "New Dashboard", to: "/dashboard/analytics-new" },
          ],
        },
        { name: "HUD", to: "/dashboard/hud", icon: LayoutDashboard, roles: STAFF },
      ],
    },
  ];
}

/** A role list accepts an equal role; its entry "MEMBER" also accepts any role containing "MEMBER". */
export function roleAccepted(role: string | undefined, roles: string[]): boolean {
  if (!role) return false;
  return roles.some((entry) => entry === role || (entry === "MEMBER" && role.includes("MEMBER")));
}

function passes(check: NavCheck, user: User | null, flags: NavFlags): boolean {
  if (check.when && !flags[check.when]) return false;
  if (check.roles && !roleAccepted(user?.role, check.roles)) return false;
  if (check.permission) {
    const own = user?.permissions ?? [];
    const wanted = Array.isArray(check.permission) ? check.permission : [check.permission];
    const ok = check.requireAll ? wanted.every((p) => own.includes(p)) : wanted.some((p) => own.includes(p));
    if (!ok) return false;
  }
  return true;
}

/** The groups and items this user may see; empty groups and parents drop out. */
export function visibleNavigation(groups: NavGroup[], user: User | null, flags: NavFlags): NavGroup[] {
  const filterItems = (items: NavItem[]): NavItem[] =>
    items.flatMap((item) => {
      if (!passes(item, user, flags)) return [];
      if (!item.children) return [item];
      const children = filterItems(item.children);
      return children.length > 0 ? [{ ...item, children }] : [];
    });
  return groups.map((group) => ({ ...group, items: filterItems(group.items) })).filter((group) => group.items.length > 0);
}
