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
import { useRecordEditor } from "../shared/useRecordEditor";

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

const loadQueue = (id: number) => voiceApi.getQueue(id);
const createQueue = async (form: QueueForm) => (await voiceApi.createQueue(legacyQueueBody(form))).id;

export function QueueEditor({ queueId, onBack, onQueueCreated, onQueueDeleted }: Props) {
  const { creating, stored, form, change, loading, editing, toggleEditing, saving, save, confirmDelete, setConfirmDelete } =
    useRecordEditor({
      id: queueId,
      noun: "queue",
      blank: NEW_QUEUE,
      formOf,
      load: loadQueue,
      create: createQueue,
      update: (id, changed) => voiceApi.updateQueue(id, legacyQueueBody(changed)),
      onCreated: onQueueCreated,
    });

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

  if (loading || (!creating && !stored)) {
    return <EditorNotice backText="Back to Queues" onBack={onBack} text={loading ? "Loading queue..." : "Queue not found."} />;
  }

  const locked = !editing;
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
              <EditToggle editing={editing} onClick={toggleEditing} />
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
