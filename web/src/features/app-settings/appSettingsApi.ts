import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { AppSettingsResponse } from "./appSettingsSlice";

const settingsReply: Reply<AppSettingsResponse> = record({
  officeHoursConfig: z.pipe(
    z.nullish(
      record({
        timezone: optionalText,
        daily_hours: z.optional(z.array(record({ day: text, start: text, end: text }))),
      }),
    ),
    z.transform((value) => value ?? null),
  ),
  holidays: z.pipe(
    z.nullish(z.array(record({ date: text, all_day: flag, start_time: optionalText, end_time: optionalText }))),
    z.transform((value) => value ?? []),
  ),
  isAnyAgentOnline: flag,
});

export const appSettingsApi = {
  get: () => checkedReply(settingsReply, apiClient.get("/settings/get_app_settings")),
};
