export const PTO_TYPES = [
  { value: "vacation", label: "Vacation", colour: "blue" },
  { value: "other", label: "Other", colour: "green" },
  { value: "bereavement", label: "Bereavement", colour: "grey" },
  { value: "military", label: "Military", colour: "purple" },
  { value: "jury_duty", label: "Jury Duty", colour: "orange" },
  { value: "time_off_without_pay", label: "Time Off Without Pay", colour: "red" },
  { value: "maternity_paternity", label: "Maternity/Paternity", colour: "pink" },
] as const;

export type PtoTypeValue = (typeof PTO_TYPES)[number]["value"];
export type PtoColour = (typeof PTO_TYPES)[number]["colour"];
export const PTO_TYPE_VALUES = PTO_TYPES.map((type) => type.value) as [PtoTypeValue, ...PtoTypeValue[]];

export type PtoStatus = "pending" | "approved" | "rejected";

/** The back end reports the label; screens compare it in lower case. Unknown types are grey. */
export function colourOfType(type: string | null | undefined): PtoColour {
  const key = (type ?? "").toLowerCase();
  return PTO_TYPES.find((entry) => entry.label.toLowerCase() === key || entry.value === key)?.colour ?? "grey";
}

/** The form value of a reported label; undefined when the label is not one of ours. */
export function typeValueOfLabel(label: string | null | undefined): PtoTypeValue | undefined {
  const key = (label ?? "").toLowerCase();
  return PTO_TYPES.find((entry) => entry.label.toLowerCase() === key || entry.value === key)?.value;
}

export function statusOf(status: string | null | undefined): PtoStatus {
  return status === "approved" || status === "rejected" ? status : "pending";
}

export interface PtoRequest {
  id: string;
  userName: string;
  userUuid: string;
  status: PtoStatus;
  startDateTime: Date;
  endDateTime: Date;
  type: string;
  isBonus: boolean;
  reason: string;
  rejectionReason: string | null;
  approvedByName: string | null;
  metadata: Record<string, unknown> | null;
  created: Date | null;
  modified: Date | null;
}

export interface PtoRequestDetails extends PtoRequest {
  hasScheduleEntry: boolean;
  hasTimeEntries: boolean;
  timeEntryCount: number;
  canApprove: boolean;
}

/** The body of a create or change. */
export interface PtoRequestBody {
  type: PtoTypeValue;
  is_bonus: boolean;
  start_date_time: string;
  end_date_time: string;
  reason: string;
  metadata?: Record<string, unknown>;
}
