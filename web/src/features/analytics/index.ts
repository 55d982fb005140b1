export { GRAFANA_REFRESH } from "./DashboardFrame";
export { dashboardsApi, DASHBOARDS_CHANGED } from "./dashboardsApi";
export { isSafeUid } from "./dashboardAddress";
