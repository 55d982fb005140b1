import { z } from "zod";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { count, optionalText, record, text } from "@/lib/api/replyShapes";
import type { Holiday, WorkHour } from "./settingsRules";

const workHour: z.ZodType<WorkHour> = record({
  id: z.number().optional().catch(undefined),
  day_of_week: count,
  start_time: optionalText,
  end_time: optionalText,
});
const holiday: z.ZodType<Holiday> = record({ id: z.number(), name: text, date: text });

const settingsReply = record({
  work_hours: z
    .array(workHour)
    .nullish()
    .transform((value) => value ?? []),
  holidays: z
    .array(holiday)
    .nullish()
    .transform((value) => value ?? []),
});

/** Work hours and holidays as the back end keeps them. */
export const settingsApi = {
  get: () => checkedReply(settingsReply, apiClient.get("/settings")),
};
