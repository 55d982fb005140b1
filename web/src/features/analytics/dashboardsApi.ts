import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, optionalFlag, record, text, type Reply } from "@/lib/api/replyShapes";

export interface Dashboard {
  uid: string;
  title: string;
  provisioned: boolean;
  show_in_menu?: boolean | null;
  tags?: string[];
  personal?: boolean;
}

const dashboardsReply: Reply<Dashboard[]> = z.pipe(
  z.nullish(
    z.array(
      record({
        uid: z.string(),
        title: text,
        provisioned: flag,
        show_in_menu: z.catch(z.nullish(z.boolean()), undefined),
        tags: z.catch(z.optional(z.array(z.string())), undefined),
        personal: optionalFlag,
      }),
    ),
  ),
  z.transform((value) => value ?? []),
);

export type Visibility = "personal" | "shared" | "admin";

export const DASHBOARDS_CHANGED = "dashboards:changed";

export const dashboardsApi = {
  list: () => checkedReply(dashboardsReply, apiClient.get("/grafana-dashboards")),
  setVisibility: async (uid: string, visibility: Visibility) => {
    await apiClient.patch(`/grafana-dashboards/${encodeURIComponent(uid)}`, { visibility });
  },
  setShowInMenu: async (uid: string, showInMenu: boolean) => {
    await apiClient.patch(`/grafana-dashboards/${encodeURIComponent(uid)}`, { show_in_menu: showInMenu });
  },
  remove: async (uid: string) => {
    await apiClient.delete(`/grafana-dashboards/${encodeURIComponent(uid)}`);
  },
};
