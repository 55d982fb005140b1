import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { count, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { Holiday, WorkHour } from "./settingsRules";

const workHour: Reply<WorkHour> = record({
  id: z.catch(z.optional(z.number()), undefined),
  day_of_week: count,
  start_time: optionalText,
  end_time: optionalText,
});
const holiday: Reply<Holiday> = record({ id: z.number(), name: text, date: text });

const settingsReply = record({
  work_hours: z.pipe(
    z.nullish(z.array(workHour)),
    z.transform((value) => value ?? []),
  ),
  holidays: z.pipe(
    z.nullish(z.array(holiday)),
    z.transform((value) => value ?? []),
  ),
});

/** Work hours and holidays as the back end keeps them. */
export const settingsApi = {
  get: () => checkedReply(settingsReply, apiClient.get("/settings")),
};
