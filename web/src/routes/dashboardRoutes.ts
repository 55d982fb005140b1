import { redirect, type AnyRoute } from "@tanstack/react-router";
import { rootRoute } from "./__root";
import { ADMIN_ROLES } from "@/lib/session/types";
import { notGuest, requirePermission, requireRoles, signedIn, staffPages, staffRoles } from "./guards";
import { lazyPage } from "./lazyPage";
import { vantrelSearch } from "./searchParams";
import { parseInboxSearch } from "@/features/tickets/inbox/inboxAddress";

export const dashboardRoute = lazyPage(
  () => rootRoute,
  "/dashboard",
  () => import("./dashboard.lazy"),
  { beforeLoad: signedIn },
);

const dashboard = () => dashboardRoute;

export const dashboardPages: AnyRoute[] = [
  lazyPage(dashboard, "support", () => import("./dashboard/support.lazy"), { beforeLoad: notGuest }),
  lazyPage(dashboard, "guest", () => import("./dashboard/guest.lazy")),
  lazyPage(dashboard, "inbox/my-tickets", () => import("./dashboard/inbox.my-tickets.lazy"), { validateSearch: parseInboxSearch }),
  lazyPage(dashboard, "inbox/company-tickets", () => import("./dashboard/inbox.company-tickets.lazy"), {
    validateSearch: parseInboxSearch,
  }),
  lazyPage(dashboard, "chat", () => import("./dashboard/chat.lazy")),
  lazyPage(dashboard, "hud", () => import("./dashboard/hud.lazy"), { beforeLoad: staffRoles }),
  lazyPage(dashboard, "remote", () => import("./dashboard/remote.lazy"), { beforeLoad: requirePermission("support_remote_access_view") }),
  lazyPage(dashboard, "user-analytics", () => import("./dashboard/user-analytics.lazy"), { beforeLoad: staffPages }),
  lazyPage(dashboard, "call-analytics", () => import("./dashboard/call-analytics.lazy"), { beforeLoad: staffPages }),
  lazyPage(dashboard, "satisfaction-surveys-tech", () => import("./dashboard/satisfaction-surveys-tech.lazy"), { beforeLoad: staffPages }),
  lazyPage(dashboard, "satisfaction-surveys-client", () => import("./dashboard/satisfaction-surveys-client.lazy"), {
    beforeLoad: staffPages,
  }),
  lazyPage(dashboard, "analytics-new", () => import("./dashboard/analytics-new.lazy"), { beforeLoad: staffPages }),
  lazyPage(dashboard, "analytics-explore", () => import("./dashboard/analytics-explore.lazy"), { beforeLoad: staffPages }),
  lazyPage(dashboard, "analytics-manage", () => import("./dashboard/analytics-manage.lazy"), {
    beforeLoad: requireRoles(ADMIN_ROLES, "/dashboard/guest"),
  }),
  lazyPage(dashboard, "analytics/$uid", () => import("./dashboard/analytics._uid.lazy"), { beforeLoad: staffPages }),
  lazyPage(dashboard, "the-vantrel", () => import("./dashboard/the-vantrel.lazy"), { validateSearch: vantrelSearch, beforeLoad: notGuest }),
  lazyPage(dashboard, "ai-assistant", () => import("./dashboard/the-vantrel.lazy"), {
    validateSearch: vantrelSearch,
    beforeLoad: ({ search }: { search?: { chat?: string } }) => {
      throw redirect({ to: "/dashboard/the-vantrel", search: { chat: search?.chat ?? "" } });
    },
  } as never),
];
