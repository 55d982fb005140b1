import { notFound, redirect, type AnyRoute } from "@tanstack/react-router";
import { NotFoundPage } from "@/app/pages/NotFoundPage";
import { dashboardRoute } from "./dashboardRoutes";
import { adminRoles, layoutIndex, requirePermission as permission, staffRoles } from "./guards";
import { lazyPage } from "./lazyPage";
import { companiesSearch, detailTabSearch, phoneConsoleSearch, surveyResponseSearch, tabSearch } from "./searchParams";

const withNotFound = (route: AnyRoute) => route.update({ notFoundComponent: NotFoundPage });

export const adminRoute = withNotFound(
  lazyPage(
    () => dashboardRoute,
    "admin",
    () => import("./dashboard/admin.lazy"),
    { beforeLoad: layoutIndex("/dashboard/admin", "/dashboard/admin/members") },
  ),
);
const admin = () => adminRoute;

const rolesRoute = withNotFound(
  lazyPage(admin, "roles", () => import("./dashboard/admin/roles.lazy"), {
    beforeLoad: permission("clients_manage_roles_and_permissions"),
  }),
);
const memberRolesRoute = withNotFound(
  lazyPage(admin, "member-roles", () => import("./dashboard/admin/member-roles.lazy"), {
    beforeLoad: permission("members_manage_roles_and_permissions"),
  }),
);

const ptoRoute = withNotFound(
  lazyPage(admin, "pto", () => import("./dashboard/admin/pto.lazy"), {
    beforeLoad: (args) => {
      layoutIndex("/dashboard/admin/pto", "/dashboard/admin/pto/calendar")(args);
      staffRoles(args);
    },
  }),
);
const pto = () => ptoRoute;

const integrationsRoute = lazyPage(admin, "integrations", () => import("./dashboard/admin/integrations.lazy"), {
  beforeLoad: layoutIndex("/dashboard/admin/integrations", "/dashboard/admin/integrations/connectwise", true),
});
const integrations = () => integrationsRoute;

const adminPages: AnyRoute[] = [
  lazyPage(admin, "members", () => import("./dashboard/admin/members.lazy"), { beforeLoad: permission("members_view") }),
  lazyPage(admin, "member/$memberId", () => import("./dashboard/admin/member._memberId.lazy"), {
    beforeLoad: permission("members_view"),
    validateSearch: detailTabSearch,
  }),
  lazyPage(admin, "clients", () => import("./dashboard/admin/clients.lazy"), { beforeLoad: permission("clients_view") }),
  lazyPage(admin, "client/$clientId", () => import("./dashboard/admin/client._clientId.lazy"), {
    beforeLoad: permission("clients_view"),
    validateSearch: detailTabSearch,
  }),
  lazyPage(admin, "guests", () => import("./dashboard/admin/guests.lazy"), { beforeLoad: permission("guests_view") }),
  rolesRoute,
  memberRolesRoute,
  lazyPage(admin, "audit", () => import("./dashboard/admin/audit.lazy"), { beforeLoad: permission("audit_view") }),
  lazyPage(admin, "companies", () => import("./dashboard/admin/companies.lazy"), {
    beforeLoad: permission("companies_view"),
    validateSearch: companiesSearch,
  }),
  lazyPage(admin, "devices", () => import("./dashboard/admin/devices.lazy")),
  lazyPage(admin, "autoflow", () => import("./dashboard/admin/autoflow.lazy"), { beforeLoad: permission("autoflows_view") }),
  lazyPage(admin, "ticket/$ticketId", () => import("./dashboard/admin/ticket._ticketId.lazy"), {
    beforeLoad: () => {
      throw notFound();
    },
  }),
  lazyPage(admin, "chat/queues", () => import("./dashboard/admin/chat/queues.lazy")),
  lazyPage(admin, "chat/board-mappings", () => import("./dashboard/admin/chat/board-mappings.lazy")),
  lazyPage(admin, "voice/agents", () => import("./dashboard/admin/voice/agents.lazy")),
  lazyPage(admin, "voice/queues", () => import("./dashboard/admin/voice/queues.lazy")),
  lazyPage(admin, "voice/audio-files", () => import("./dashboard/admin/voice/audio-files.lazy")),
  lazyPage(admin, "voice/settings", () => import("./dashboard/admin/voice/settings.lazy")),
  lazyPage(admin, "voice/workflows", () => import("./dashboard/admin/voice/workflows.lazy")),
  lazyPage(admin, "voice/call-history", () => import("./dashboard/admin/voice/call-history.lazy")),
  lazyPage(admin, "voice/call-history-cdr", () => import("./dashboard/admin/voice/call-history-cdr.lazy")),
  lazyPage(admin, "voice/call-history-v2", () => import("./dashboard/admin/voice/call-history-v2.lazy"), {
    beforeLoad: () => {
      throw redirect({ to: "/dashboard/admin/voice/call-history" });
    },
  }),
  lazyPage(admin, "voice/analytics", () => import("./dashboard/admin/voice/analytics.lazy")),
  // The console that opens these pages is for administrators only, and so are they.
  lazyPage(admin, "call-details/$callId", () => import("./dashboard/admin/call-details._callId.lazy"), { beforeLoad: adminRoles }),
  lazyPage(admin, "session-details/$sessionId", () => import("./dashboard/admin/session-details._sessionId.lazy"), {
    beforeLoad: adminRoles,
  }),
  lazyPage(admin, "settings/general", () => import("./dashboard/admin/settings/general.lazy"), {
    beforeLoad: adminRoles,
    validateSearch: ({ tab, ...others }: Record<string, unknown>) => ({
      ...others,
      ...tabSearch(["holidays", "notifications", "surveys"] as const)({ tab }),
    }),
  }),
  lazyPage(admin, "settings/boards", () => import("./dashboard/admin/settings/boards.lazy"), { beforeLoad: adminRoles }),
  lazyPage(admin, "settings/phone", () => import("./dashboard/admin/settings/phone.lazy"), {
    beforeLoad: adminRoles,
    validateSearch: phoneConsoleSearch,
  }),
  lazyPage(admin, "settings/ai-access", () => import("./dashboard/admin/settings/ai-access.lazy"), { beforeLoad: adminRoles }),
  lazyPage(admin, "settings/smtp", () => import("./dashboard/admin/settings/smtp.lazy"), {
    beforeLoad: permission("smtp_settings_manage"),
    validateSearch: tabSearch(["servers", "logs"] as const),
  }),
  lazyPage(admin, "settings/surveys/new", () => import("./dashboard/admin/settings/surveys.new.lazy"), { beforeLoad: adminRoles }),
  lazyPage(admin, "settings/surveys/$surveySlug/edit", () => import("./dashboard/admin/settings/surveys._surveySlug.edit.lazy"), {
    beforeLoad: adminRoles,
  }),
  lazyPage(admin, "settings/surveys/responses/$responseId", () => import("./dashboard/admin/settings/surveys.responses._responseId.lazy"), {
    beforeLoad: adminRoles,
    validateSearch: surveyResponseSearch,
  }),
  ptoRoute.addChildren([
    lazyPage(pto, "calendar", () => import("./dashboard/admin/pto/calendar.lazy"), { beforeLoad: staffRoles }),
    lazyPage(pto, "request", () => import("./dashboard/admin/pto/request.lazy"), { beforeLoad: staffRoles }),
    lazyPage(pto, "my-requests", () => import("./dashboard/admin/pto/my-requests.lazy"), { beforeLoad: staffRoles }),
    lazyPage(pto, "requests", () => import("./dashboard/admin/pto/requests.lazy"), { beforeLoad: permission("pto_manage_settings") }),
    lazyPage(pto, "settings", () => import("./dashboard/admin/pto/settings.lazy"), { beforeLoad: permission("pto_manage_settings") }),
    lazyPage(pto, "approvals", () => import("./dashboard/admin/pto/approvals.lazy"), { beforeLoad: permission("pto_approve_requests") }),
  ]),
  integrationsRoute.addChildren([
    lazyPage(integrations, "connectwise", () => import("./dashboard/admin/integrations/connectwise.lazy"), {
      beforeLoad: permission("integrations_view_connectwise"),
      validateSearch: tabSearch(["connection", "sync", "boards", "restrictions"] as const),
    }),
    lazyPage(integrations, "itglue", () => import("./dashboard/admin/integrations/itglue.lazy"), {
      beforeLoad: permission("integrations_view_itglue"),
    }),
    lazyPage(integrations, "keyvault", () => import("./dashboard/admin/integrations/keyvault.lazy"), {
      beforeLoad: permission("integrations_view"),
    }),
    lazyPage(integrations, "openwebui", () => import("./dashboard/admin/integrations/openwebui.lazy"), {
      beforeLoad: permission("integrations_view_openwebui"),
    }),
    lazyPage(integrations, "screenconnect", () => import("./dashboard/admin/integrations/screenconnect.lazy"), {
      beforeLoad: permission("integrations_view_screenconnect"),
    }),
    lazyPage(integrations, "timezest", () => import("./dashboard/admin/integrations/timezest.lazy"), {
      beforeLoad: permission("integrations_view_timezest"),
    }),
    lazyPage(integrations, "microsoft-acs", () => import("./dashboard/admin/integrations/microsoft-acs.lazy")),
  ]),
];

export const adminTree = adminRoute.addChildren(adminPages);
