import type { PtoFormValues } from "./ptoRequestSchema";
import type { PtoRequestBody, PtoTypeValue } from "./ptoTypes";

/** The five keys the back end takes; called only on validated values. */
export function toRequestBody(values: PtoFormValues): PtoRequestBody {
  return {
    type: values.type as PtoTypeValue,
    is_bonus: values.isBonus,
    start_date_time: (values.startDateTime as Date).toISOString(),
    end_date_time: (values.endDateTime as Date).toISOString(),
    reason: values.reason,
  };
}
