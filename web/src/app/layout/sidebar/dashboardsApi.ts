import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, record, text, type Reply } from "@/lib/api/replyShapes";

export interface GrafanaDashboard {
  uid: string;
  title: string;
  provisioned: boolean;
  show_in_menu?: boolean | null;
  tags?: string[];
}

const dashboardsReply: Reply<GrafanaDashboard[]> = z.array(
  record({
    uid: z.string(),
    title: text,
    provisioned: flag,
    show_in_menu: z.catch(z.nullish(z.boolean()), undefined),
    tags: z.catch(z.optional(z.array(z.string())), undefined),
  }),
);

export const dashboardsApi = {
  list: () => checkedReply(dashboardsReply, apiClient.get("/grafana-dashboards")),
};
