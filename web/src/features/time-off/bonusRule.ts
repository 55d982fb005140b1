import { BONUS_MIN_BUSINESS_DAYS } from "./businessDays";

/** Why the bonus box is disabled, or the help text when it is open. */
export function bonusHelp(loading: boolean, bonusUsed: boolean, businessDays: number): { disabled: boolean; text: string } {
  if (bonusUsed) return { disabled: true, text: "You have already used your vacation bonus this year" };
  if (businessDays < BONUS_MIN_BUSINESS_DAYS) return { disabled: true, text: "Vacation bonus requires at least 3 business days" };
  return { disabled: loading, text: "Request additional vacation bonus for this time off" };
}
