import { rootRoute } from "./__root";
import { adminTree } from "./adminRoutes";
import { dashboardPages, dashboardRoute } from "./dashboardRoutes";
import { publicRoutes } from "./publicRoutes";

export const routeTree = rootRoute.addChildren([...publicRoutes, dashboardRoute.addChildren([...dashboardPages, adminTree])]);
