import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent } from "@/components/ui/card";
import { SelectField } from "../shared/SelectField";
import { TextField } from "../shared/TextField";
import { Switch } from "@/components/ui/switch";
import { voiceApi, type LegacyQueueRecord } from "@/features/voice";
import { LEGACY_STRATEGIES, secondsOr20 } from "./queueLabels";
import { EditorHeader, EditToggle } from "../shared/EditorHeader";
import { EditorNotice } from "../shared/EditorNotice";
import { textBinding } from "../shared/textBinding";
import { ConfirmDialog } from "../shared/ConfirmDialog";

interface QueueForm {
  name: string;
  strategy: string;
  music: string;
  alertTime: string;
  retryInterval: string;
  recording: boolean;
}

const SECONDS_INPUT = { type: "number", min: 1, max: 300, placeholder: "e.g., 20" } as const;

const NEW_QUEUE: QueueForm = { name: "", strategy: "longest-idle", music: "", alertTime: "20", retryInterval: "20", recording: false };

const formOf = (queue: LegacyQueueRecord): QueueForm => ({
  name: queue.name ?? "",
  strategy: queue.strategy ?? "longest-idle",
  music: queue.music ?? "",
  alertTime: String(queue.alert_time ?? 20),
  retryInterval: String(queue.retry_interval ?? 20),
  recording: Boolean(queue.call_recording),
});

/** The request body: music only when given, times as whole seconds. */
export function legacyQueueBody(form: QueueForm): Record<string, unknown> {
  const body: Record<string, unknown> = { name: form.name, strategy: form.strategy };
  if (form.music) body.music = form.music;
  body.alert_time = secondsOr20(form.alertTime);
  body.retry_interval = secondsOr20(form.retryInterval);
  body.call_recording = form.recording;
  return body;
}

interface Props {
  queueId: number | null;
  onBack: () => void;
  onQueueCreated: (id: number | string) => void;
  onQueueDeleted: () => void;
}

export function QueueEditor({ queueId, onBack, onQueueCreated, onQueueDeleted }: Props) {
  const creating = queueId === null;
  const [stored, setStored] = useState<QueueForm | null>(creating ? NEW_QUEUE : null);
  const [form, setForm] = useState<QueueForm>(NEW_QUEUE);
  const [loading, setLoading] = useState(!creating);
  const [editing, setEditing] = useState(creating);
  const [saving, setSaving] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);

  const show = useCallback((queue: LegacyQueueRecord | null) => {
    const shown = queue ? formOf(queue) : null;
    setStored(shown);
    if (shown) setForm(shown);
  }, []);

  useEffect(() => {
    if (queueId === null) return;
    setLoading(true);
    voiceApi
      .getQueue(queueId)
      .then(show)
      .catch(() => toast.error("Error loading queue. Please try again."))
      .finally(() => setLoading(false));
  }, [queueId, show]);

  const save = async () => {
    setSaving(true);
    try {
      const body = legacyQueueBody(form);
      if (queueId === null) {
        const created = await voiceApi.createQueue(body);
        toast.success("Queue created successfully!");
        setEditing(false);
        onQueueCreated(created.id);
      } else {
        show(await voiceApi.updateQueue(queueId, body));
        toast.success("Queue saved successfully!");
        setEditing(false);
      }
    } catch {
      toast.error(`Error ${creating ? "creating" : "saving"} queue. Please try again.`);
    } finally {
      setSaving(false);
    }
  };

  const remove = async () => {
    if (queueId === null) return;
    try {
      await voiceApi.deleteQueue(queueId);
      toast.success("Queue deleted successfully!");
      onQueueDeleted();
    } catch {
      toast.error("Error deleting queue. Please try again.");
    } finally {
      setConfirmDelete(false);
    }
  };

  if (loading || !stored) {
    return <EditorNotice backText="Back to Queues" onBack={onBack} text={loading ? "Loading queue..." : "Queue not found."} />;
  }

  const locked = !editing;
  const change = (changes: Partial<QueueForm>) => setForm((current) => ({ ...current, ...changes }));
  const text = textBinding(form, change, locked);
  return (
    <div className="space-y-4">
      <EditorNotice backText="Back to Queues" onBack={onBack} />
      <Card>
        <EditorHeader
          title={creating ? "Create New Queue" : "Queue Configuration"}
          description={creating ? "Create a new queue with routing configuration" : "Configure the queue settings and routing strategy"}
        >
          {!creating && (
            <div className="flex gap-2">
              <EditToggle
                editing={editing}
                onClick={() => {
                  if (editing) setForm(stored);
                  setEditing(!editing);
                }}
              />
              <Button variant="destructive" onClick={() => setConfirmDelete(true)}>
                Delete
              </Button>
            </div>
          )}
        </EditorHeader>
        <CardContent className="grid gap-4 sm:grid-cols-2">
          <TextField label="Queue Name" id="legacy-queue-name" placeholder="Enter queue name" {...text("name")} />
          <SelectField
            id="legacy-queue-strategy"
            label="Routing Strategy"
            placeholder="Select routing strategy"
            value={form.strategy}
            disabled={locked}
            options={LEGACY_STRATEGIES}
            onChange={(strategy) => change({ strategy })}
          />
          <TextField
            label="Music on Hold (Optional)"
            wide
            hint="Path to audio file relative to the SIP server's media directory."
            id="legacy-queue-music"
            placeholder="e.g., static/audio/hold_music.wav"
            {...text("music")}
          />
          <TextField label="Alert Time (in seconds)" id="legacy-queue-alert" {...SECONDS_INPUT} {...text("alertTime")} />
          <TextField
            label="Retry Interval (in seconds)"
            hint="Time in seconds between retry attempts for this queue."
            id="legacy-queue-retry"
            {...SECONDS_INPUT}
            {...text("retryInterval")}
          />
          <label className="flex items-center justify-between gap-4 sm:col-span-2">
            <span>
              <span className="block font-medium">Call Recording</span>
              <span className="block text-sm text-muted-foreground">Enable automatic recording for calls in this queue</span>
            </span>
            <Switch
              aria-label="Call Recording"
              checked={form.recording}
              disabled={locked}
              onCheckedChange={(on) => change({ recording: on })}
            />
          </label>
          {editing && (
            <div className="flex justify-end sm:col-span-2">
              <Button onClick={() => void save()} disabled={saving}>
                {creating ? "Create Queue" : "Save Queue"}
              </Button>
            </div>
          )}
        </CardContent>
      </Card>
      <ConfirmDialog
        open={confirmDelete}
        title="Confirm Delete"
        text="Are you sure you want to delete this queue? This action cannot be undone."
        onCancel={() => setConfirmDelete(false)}
        onConfirm={() => void remove()}
      />
    </div>
  );
}
