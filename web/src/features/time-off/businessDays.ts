import { addDays, isAfter, isWeekend } from "date-fns";

/** Steps one calendar day at a time from the start instant while not past the end, counting Monday to Friday. */
export function businessDaysBetween(start: Date | null, end: Date | null): number {
  if (!start || !end) return 0;
  let count = 0;
  for (let step = start; !isAfter(step, end); step = addDays(step, 1)) {
    if (!isWeekend(step)) count += 1;
  }
  return count;
}

export const BONUS_MIN_BUSINESS_DAYS = 3;
