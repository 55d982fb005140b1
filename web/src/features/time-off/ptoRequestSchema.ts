import { startOfDay } from "date-fns";
import { z } from "zod";
import { PTO_TYPE_VALUES, type PtoTypeValue } from "./ptoTypes";

export const REASON_MAX = 500;

export interface PtoFormValues {
  type: PtoTypeValue | "";
  isBonus: boolean;
  startDateTime: Date | null;
  endDateTime: Date | null;
  reason: string;
}

/** The request rules; "today" is taken from `now` so a form left open over midnight judges by the new day. */
export function ptoRequestSchema(now: Date = new Date()) {
  const today = startOfDay(now);
  return z
    .object({
      type: z.custom<PtoTypeValue | "">((value) => typeof value === "string"),
      isBonus: z.boolean(),
      startDateTime: z.date().nullable(),
      endDateTime: z.date().nullable(),
      reason: z.string(),
    })
    .superRefine((values, ctx) => {
      const problem = (path: keyof PtoFormValues, message: string) => ctx.addIssue({ code: "custom", path: [path], message });
      if (!(PTO_TYPE_VALUES as string[]).includes(values.type)) problem("type", "Please select a PTO type");
      const { startDateTime: start, endDateTime: end } = values;
      if (!start) problem("startDateTime", "Start date and time is required");
      else if (start < today) problem("startDateTime", "Start date cannot be in the past");
      if (!end) problem("endDateTime", "End date and time is required");
      else if (end < today) problem("endDateTime", "End date cannot be in the past");
      else if (start && end <= start) problem("endDateTime", "End date and time must be after start date and time");
      if (!values.reason) problem("reason", "Reason is required");
      else if (values.reason.length > REASON_MAX) problem("reason", "Reason must be less than 500 characters");
    });
}

/** Today 08:00 to 17:00 local, or the given day's. */
export function workdayRange(day: Date = new Date()): { startDateTime: Date; endDateTime: Date } {
  const start = new Date(day);
  start.setHours(8, 0, 0, 0);
  const end = new Date(day);
  end.setHours(17, 0, 0, 0);
  return { startDateTime: start, endDateTime: end };
}

export function defaultPtoFormValues(): PtoFormValues {
  return { type: "vacation", isBonus: false, ...workdayRange(), reason: "" };
}
