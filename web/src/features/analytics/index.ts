export { GRAFANA_REFRESH } from "./DashboardFrame";
