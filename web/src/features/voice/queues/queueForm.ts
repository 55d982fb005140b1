import type { QueueStrategy, VoiceQueueRecord } from "./queueTypes";

export const STRATEGY_LABELS: Record<QueueStrategy, string> = {
  "ring-all": "Ring All",
  sequential: "Sequential",
  "longest-idle-agent": "Longest Idle",
  "round-robin": "Round Robin",
};

export const strategyLabel = (strategy: string | null | undefined) => STRATEGY_LABELS[strategy as QueueStrategy] ?? strategy ?? "";

const NUMBER_DEFAULTS = {
  max_wait_time: 300,
  tier_rule_wait_second: 300,
  discard_abandoned_after: 60,
  max_wait_time_with_no_agent: 90,
  max_wait_time_with_no_agent_time_reached: 5,
  calls_answered_threshold: 0,
  calls_abandoned_threshold: 0,
  ring_progressively_delay: 10,
  announce_frequency: 0,
} as const;
type DefaultedNumber = keyof typeof NUMBER_DEFAULTS;

const SWITCH_DEFAULTS = {
  is_formal: false,
  tier_rules_apply: false,
  tier_rule_wait_multiply_level: true,
  tier_rule_no_agent_no_wait: true,
  abandoned_resume_allowed: false,
  skip_agents_with_external_calls: true,
} as const;
type SwitchField = keyof typeof SWITCH_DEFAULTS;

const TEXT_FIELDS = [
  "name",
  "queue_name",
  "display_name",
  "description",
  "record_template",
  "agent_no_answer_status",
  "moh_sound",
  "announce_sound",
] as const;
type TextField = (typeof TEXT_FIELDS)[number];

/** The queue form as the boxes hold it: numbers stay text until saving. */
export type QueueFormValues = Record<TextField | DefaultedNumber | "max_size" | "priority" | "time_base_score" | "strategy", string> &
  Record<SwitchField, boolean>;

export function newQueueForm(): QueueFormValues {
  return {
    name: "",
    queue_name: "",
    display_name: "",
    description: "",
    strategy: "ring-all",
    max_size: "50",
    priority: "1",
    time_base_score: "0",
    record_template: "",
    agent_no_answer_status: "On Break",
    moh_sound: "",
    announce_sound: "",
    ...(Object.fromEntries(Object.entries(NUMBER_DEFAULTS).map(([key, value]) => [key, String(value)])) as Record<DefaultedNumber, string>),
    ...SWITCH_DEFAULTS,
  };
}

const textOf = (value: unknown) => (value === null || value === undefined ? "" : String(value));

/** Fills the form from a stored queue; missing fields take their load defaults. */
export function queueFormFromRecord(record: VoiceQueueRecord): QueueFormValues {
  const values = newQueueForm();
  for (const key of TEXT_FIELDS) values[key] = textOf(record[key]);
  values.agent_no_answer_status = record.agent_no_answer_status ?? "On Break";
  values.strategy = textOf(record.strategy);
  values.max_size = textOf(record.max_size);
  values.priority = textOf(record.priority);
  values.time_base_score = textOf(record.time_base_score ?? 0);
  for (const key of Object.keys(NUMBER_DEFAULTS) as DefaultedNumber[]) values[key] = textOf(record[key] ?? NUMBER_DEFAULTS[key]);
  for (const key of Object.keys(SWITCH_DEFAULTS) as SwitchField[]) values[key] = record[key] ?? SWITCH_DEFAULTS[key];
  return values;
}

/** A box read as a decimal integer; null when empty or not a number. */
export function integerOf(text: string): number | null {
  const value = Number.parseInt(text.trim(), 10);
  return Number.isNaN(value) ? null : value;
}

const WHOLE_NUMBER = /^-?\d+$/;

/** Field messages that keep the form from saving. */
export function queueFormErrors(values: QueueFormValues): Partial<Record<"max_size" | "priority", string>> {
  const errors: Partial<Record<"max_size" | "priority", string>> = {};
  if (!WHOLE_NUMBER.test(values.max_size.trim())) errors.max_size = "Max Queue Size must be a whole number";
  if (!WHOLE_NUMBER.test(values.priority.trim())) errors.priority = "Priority must be a whole number";
  return errors;
}

/** The request body; `name` only on create, since the update path carries it. */
export function queueBody(values: QueueFormValues, mode: "create" | "update"): Record<string, unknown> {
  const body: Record<string, unknown> = {};
  if (mode === "create") body.name = values.name;
  body.queue_name = values.queue_name;
  body.display_name = values.display_name;
  body.description = values.description;
  body.strategy = values.strategy;
  const maxWait = integerOf(values.max_wait_time);
  if (maxWait !== null) body.max_wait_time = maxWait;
  body.max_size = integerOf(values.max_size);
  body.priority = integerOf(values.priority);
  body.is_formal = values.is_formal;
  body.time_base_score = values.time_base_score.trim() === "" ? "0" : values.time_base_score;
  for (const key of Object.keys(NUMBER_DEFAULTS) as DefaultedNumber[]) {
    if (key !== "max_wait_time") body[key] = integerOf(values[key]) ?? NUMBER_DEFAULTS[key];
  }
  for (const key of Object.keys(SWITCH_DEFAULTS) as SwitchField[]) body[key] = values[key];
  body.agent_no_answer_status = values.agent_no_answer_status;
  for (const key of ["record_template", "moh_sound", "announce_sound"] as const) {
    if (values[key] !== "") body[key] = values[key];
  }
  return body;
}

/** The first required-field message of a save, or null. */
export function missingRequired(values: QueueFormValues, mode: "create" | "update"): string | null {
  const blank = (text: string) => text.trim() === "";
  if (mode === "create") {
    return blank(values.name) || blank(values.queue_name) || blank(values.display_name)
      ? "Name, Queue Name, and Display Name are required"
      : null;
  }
  return blank(values.queue_name) || blank(values.display_name) ? "Queue Name and Display Name are required" : null;
}
