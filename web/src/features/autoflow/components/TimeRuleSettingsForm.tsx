import { useState } from "react";
import { PlusIcon, Trash2Icon, XIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { isDefaultBranch, type TimeRuleBranch, type TimeRuleSettings } from "../flowModel";
import { useDebouncedCommit } from "./useDebouncedCommit";

const WEEK = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"];

interface TimeRuleSettingsFormProps {
  settings: TimeRuleSettings;
  onChange: (next: TimeRuleSettings) => void;
  onAddBranch: () => void;
  onDeleteBranch: (branchId: string) => void;
}

export function TimeRuleSettingsForm({ settings, onChange, onAddBranch, onDeleteBranch }: TimeRuleSettingsFormProps) {
  const [draft, setDraft] = useState<TimeRuleSettings>({ timezone: settings.timezone ?? "", branches: settings.branches ?? [] });
  const { schedule, flush } = useDebouncedCommit(onChange);
  const update = (next: TimeRuleSettings) => {
    setDraft(next);
    schedule(next);
  };
  const updateBranch = (id: string, change: (branch: TimeRuleBranch) => TimeRuleBranch) =>
    update({ ...draft, branches: draft.branches.map((branch) => (branch.id === id ? change(branch) : branch)) });
  const setSchedule = (branch: TimeRuleBranch, patch: Partial<TimeRuleBranch["schedule"]>) => ({
    ...branch,
    schedule: { ...branch.schedule, ...patch },
  });

  return (
    <div className="grid gap-4">
      <div className="grid gap-1.5">
        <Label htmlFor="tr-timezone">Timezone</Label>
        <Input
          id="tr-timezone"
          placeholder="(UTC+0100) Madrid"
          value={draft.timezone}
          onChange={(event) => update({ ...draft, timezone: event.target.value })}
        />
      </div>
      {draft.branches
        .filter((branch) => !isDefaultBranch(branch))
        .map((branch) => (
          <div key={branch.id} className="grid gap-3 rounded-md border p-3" data-testid="time-rule-branch">
            <div className="flex gap-2">
              <Input
                aria-label="Branch title"
                placeholder="Branch title"
                value={branch.title}
                onChange={(event) => updateBranch(branch.id, (item) => ({ ...item, title: event.target.value }))}
              />
              <Button
                type="button"
                variant="ghost"
                size="icon"
                aria-label="Delete branch"
                onClick={() => {
                  flush();
                  onDeleteBranch(branch.id);
                }}
              >
                <Trash2Icon className="size-4" />
              </Button>
            </div>
            <div className="grid gap-1.5">
              <Label>Days</Label>
              <div className="flex flex-wrap gap-1">
                {WEEK.map((day) => {
                  const chosen = branch.schedule.days.includes(day);
                  return (
                    <Button
                      key={day}
                      type="button"
                      size="sm"
                      variant={chosen ? "default" : "outline"}
                      aria-pressed={chosen}
                      onClick={() =>
                        updateBranch(branch.id, (item) =>
                          setSchedule(item, { days: chosen ? item.schedule.days.filter((d) => d !== day) : [...item.schedule.days, day] }),
                        )
                      }
                    >
                      {day.slice(0, 3)}
                    </Button>
                  );
                })}
              </div>
            </div>
            <div className="grid gap-1.5">
              <Label>Time Slots</Label>
              {branch.schedule.timeSlots.map((slot, index) => {
                const setSlot = (patch: Partial<typeof slot>) =>
                  updateBranch(branch.id, (item) =>
                    setSchedule(item, { timeSlots: item.schedule.timeSlots.map((s, i) => (i === index ? { ...s, ...patch } : s)) }),
                  );
                return (
                  <div key={index} className="flex items-center gap-2">
                    <Input type="time" aria-label="From" value={slot.from} onChange={(event) => setSlot({ from: event.target.value })} />
                    <Input type="time" aria-label="To" value={slot.to} onChange={(event) => setSlot({ to: event.target.value })} />
                    <Button
                      type="button"
                      variant="ghost"
                      size="icon"
                      aria-label="Remove time slot"
                      onClick={() =>
                        updateBranch(branch.id, (item) =>
                          setSchedule(item, { timeSlots: item.schedule.timeSlots.filter((_, i) => i !== index) }),
                        )
                      }
                    >
                      <XIcon className="size-4" />
                    </Button>
                  </div>
                );
              })}
              <Button
                type="button"
                variant="outline"
                size="sm"
                onClick={() =>
                  updateBranch(branch.id, (item) =>
                    setSchedule(item, { timeSlots: [...item.schedule.timeSlots, { from: "09:00", to: "17:00" }] }),
                  )
                }
              >
                Add Time Slot
              </Button>
            </div>
          </div>
        ))}
      <div className="rounded-md border border-dashed p-3 text-sm">
        <p className="font-medium">Any other time</p>
        <p className="text-muted-foreground">This branch will handle all times not covered by the rules above</p>
      </div>
      <Button
        type="button"
        variant="outline"
        onClick={() => {
          flush();
          onAddBranch();
        }}
      >
        <PlusIcon className="size-4" />
        Add Branch
      </Button>
    </div>
  );
}
