import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import type { VoicemailSettings } from "../flowModel";
import { useDebouncedCommit } from "./useDebouncedCommit";

export function VoicemailSettingsForm({
  settings,
  onChange,
}: {
  settings: VoicemailSettings;
  onChange: (next: VoicemailSettings) => void;
}) {
  const [draft, setDraft] = useState(settings);
  const { schedule } = useDebouncedCommit(onChange);
  const update = (patch: Partial<VoicemailSettings>) => {
    const next = { ...draft, ...patch };
    setDraft(next);
    schedule(next);
  };
  return (
    <div className="grid gap-4">
      <div className="grid gap-1.5">
        <Label htmlFor="vm-title">Node Title</Label>
        <Input
          id="vm-title"
          placeholder="Voicemail"
          value={draft.title ?? ""}
          onChange={(event) => update({ title: event.target.value })}
        />
      </div>
      <div className="grid gap-1.5">
        <Label htmlFor="vm-greeting">Greeting Message</Label>
        <Input
          id="vm-greeting"
          placeholder="Please leave a message after the tone..."
          value={draft.greeting ?? ""}
          onChange={(event) => update({ greeting: event.target.value })}
        />
      </div>
      <div className="grid gap-1.5">
        <Label htmlFor="vm-duration">Max Duration (seconds)</Label>
        <Input
          id="vm-duration"
          type="number"
          min={10}
          max={300}
          value={draft.maxDuration ?? ""}
          onChange={(event) => update({ maxDuration: event.target.value === "" ? undefined : Math.trunc(Number(event.target.value)) })}
        />
      </div>
      <div className="grid gap-1.5">
        <Label>After Recording</Label>
        <div className="flex gap-2">
          {(
            [
              ["hangup", "Hang Up"],
              ["continue", "Continue"],
            ] as const
          ).map(([value, label]) => (
            <Button
              key={value}
              type="button"
              size="sm"
              variant={draft.afterRecording === value ? "default" : "outline"}
              aria-pressed={draft.afterRecording === value}
              onClick={() => update({ afterRecording: value })}
            >
              {label}
            </Button>
          ))}
        </div>
      </div>
    </div>
  );
}
