import { z } from "zod";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, optionalText, record, text } from "@/lib/api/replyShapes";
import type { AppSettingsResponse } from "./appSettingsSlice";

const settingsReply: z.ZodType<AppSettingsResponse> = record({
  officeHoursConfig: record({
    timezone: optionalText,
    daily_hours: z.array(record({ day: text, start: text, end: text })).optional(),
  })
    .nullish()
    .transform((value) => value ?? null),
  holidays: z
    .array(record({ date: text, all_day: flag, start_time: optionalText, end_time: optionalText }))
    .nullish()
    .transform((value) => value ?? []),
  isAnyAgentOnline: flag,
});

export const appSettingsApi = {
  get: () => checkedReply(settingsReply, apiClient.get("/settings/get_app_settings")),
};
