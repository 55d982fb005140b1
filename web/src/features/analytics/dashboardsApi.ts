import { z } from "zod";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, optionalFlag, record, text } from "@/lib/api/replyShapes";

export interface Dashboard {
  uid: string;
  title: string;
  provisioned: boolean;
  show_in_menu?: boolean | null;
  tags?: string[];
  personal?: boolean;
}

const dashboardsReply: z.ZodType<Dashboard[]> = z
  .array(
    record({
      uid: z.string(),
      title: text,
      provisioned: flag,
      show_in_menu: z.boolean().nullish().catch(undefined),
      tags: z.array(z.string()).optional().catch(undefined),
      personal: optionalFlag,
    }),
  )
  .nullish()
  .transform((value) => value ?? []);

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
