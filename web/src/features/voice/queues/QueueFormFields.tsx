import type { ReactNode } from "react";
import { ChevronRight } from "lucide-react";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Switch } from "@/components/ui/switch";
import { Textarea } from "@/components/ui/textarea";
import { STRATEGY_LABELS, type QueueFormValues } from "./queueForm";

type TextKey = { [K in keyof QueueFormValues]: QueueFormValues[K] extends string ? K : never }[keyof QueueFormValues];
type SwitchKey = { [K in keyof QueueFormValues]: QueueFormValues[K] extends boolean ? K : never }[keyof QueueFormValues];

interface FieldsProps {
  values: QueueFormValues;
  errors: Partial<Record<string, string>>;
  editing: boolean;
  onChange: (changes: Partial<QueueFormValues>) => void;
}

/** The 27 fields of a queue, the later ones in six collapsible sections. */
export function QueueFormFields({ values, errors, editing, onChange }: FieldsProps) {
  const box = (key: TextKey, label: string, props: { placeholder?: string; type?: string; readOnly?: boolean } = {}) => (
    <div className="grid gap-1">
      <Label htmlFor={`queue-${key}`}>{label}</Label>
      <Input
        id={`queue-${key}`}
        type={props.type ?? "text"}
        placeholder={props.placeholder}
        readOnly={props.readOnly}
        value={values[key]}
        aria-invalid={errors[key] ? true : undefined}
        onChange={(event) => onChange({ [key]: event.target.value })}
      />
      {errors[key] && <p className="text-xs text-destructive">{errors[key]}</p>}
    </div>
  );
  const number = (key: TextKey, label: string) => box(key, label, { type: "number" });
  const toggle = (key: SwitchKey, label: string) => (
    <label className="flex items-center justify-between gap-2 text-sm">
      {label}
      <Switch aria-label={label} checked={values[key]} onCheckedChange={(checked) => onChange({ [key]: checked })} />
    </label>
  );

  return (
    <div className="grid gap-3">
      <div className="grid gap-3 sm:grid-cols-3">
        {box("name", "Name (ID) *", { placeholder: "e.g., support", readOnly: editing })}
        {box("queue_name", "Queue Name *", { placeholder: "e.g., support@default" })}
        {box("display_name", "Display Name *", { placeholder: "e.g., Technical Support" })}
      </div>
      <div className="grid gap-1">
        <Label htmlFor="queue-description">Description</Label>
        <Textarea
          id="queue-description"
          rows={2}
          placeholder="Queue description"
          value={values.description}
          onChange={(event) => onChange({ description: event.target.value })}
        />
      </div>
      <div className="grid items-end gap-3 sm:grid-cols-3">
        <div className="grid gap-1">
          <Label htmlFor="queue-strategy">Routing Strategy</Label>
          <select
            id="queue-strategy"
            className="h-9 rounded-md border bg-transparent px-2 text-sm"
            value={values.strategy}
            onChange={(event) => onChange({ strategy: event.target.value })}
          >
            {Object.entries(STRATEGY_LABELS).map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </div>
        {number("priority", "Priority")}
        {toggle("is_formal", "Formal Queue")}
      </div>
      <div className="grid gap-3 sm:grid-cols-2">
        {number("max_wait_time", "Max Wait Time (s)")}
        {number("max_size", "Max Queue Size")}
      </div>
      <Section title="Tier Rules & Scoring">
        {box("time_base_score", "Time Base Score")}
        {number("tier_rule_wait_second", "Tier Rule Wait (s)")}
        {toggle("tier_rules_apply", "Apply Tier Rules")}
        {toggle("tier_rule_wait_multiply_level", "Multiply by Level")}
        {toggle("tier_rule_no_agent_no_wait", "No Agent No Wait")}
      </Section>
      <Section title="Abandoned Calls">
        {number("discard_abandoned_after", "Discard After (s)")}
        {toggle("abandoned_resume_allowed", "Allow Resume")}
      </Section>
      <Section title="No Agent Handling">
        {number("max_wait_time_with_no_agent", "Max Wait Time (s)")}
        {number("max_wait_time_with_no_agent_time_reached", "Time Reached (s)")}
      </Section>
      <Section title="Recording & Thresholds">
        {box("record_template", "Record Template", { placeholder: "e.g., recording_path" })}
        {number("calls_answered_threshold", "Answered Threshold")}
        {number("calls_abandoned_threshold", "Abandoned Threshold")}
      </Section>
      <Section title="Progressive Ringing">
        {number("ring_progressively_delay", "Ring Delay (s)")}
        {box("agent_no_answer_status", "No Answer Status", { placeholder: "e.g., On Break" })}
        {toggle("skip_agents_with_external_calls", "Skip Agents on External Calls")}
      </Section>
      <Section title="Audio Configuration">
        {box("moh_sound", "Music on Hold", { placeholder: "e.g., local_stream://moh" })}
        {box("announce_sound", "Announce Sound", { placeholder: "e.g., tone_stream://path" })}
        {number("announce_frequency", "Announce Frequency (s)")}
      </Section>
    </div>
  );
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <details className="group rounded-md border">
      <summary className="flex cursor-pointer list-none items-center gap-2 px-3 py-2 text-sm font-medium">
        <ChevronRight className="size-4 transition-transform group-open:rotate-90" aria-hidden />
        {title}
      </summary>
      <div className="grid gap-3 px-3 pb-3 sm:grid-cols-2">{children}</div>
    </details>
  );
}
