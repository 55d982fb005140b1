import { z } from "zod";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, record, text } from "@/lib/api/replyShapes";

export interface GrafanaDashboard {
  uid: string;
  title: string;
  provisioned: boolean;
  show_in_menu?: boolean | null;
  tags?: string[];
}

const dashboardsReply: z.ZodType<GrafanaDashboard[]> = z.array(
  record({
    uid: z.string(),
    title: text,
    provisioned: flag,
    show_in_menu: z.boolean().nullish().catch(undefined),
    tags: z.array(z.string()).optional().catch(undefined),
  }),
);

export const dashboardsApi = {
  list: () => checkedReply(dashboardsReply, apiClient.get("/grafana-dashboards")),
};
