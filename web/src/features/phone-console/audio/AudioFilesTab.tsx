import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { ChevronDown, Copy, Download, FileAudio, Play, Square, Trash2, Upload } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { apiUrl } from "@/lib/api/apiUrl";
import { cn } from "@/lib/utils";
import { recordingApi, useRecordingPlayer, voiceApi, type AudioFileRecord } from "@/features/voice";
import { saveBlob } from "@/lib/saveFile";
import { localDate, localDateTime } from "../shared/dates";
import { wavRefusal } from "./wavCheck";
import { ConfirmDialog } from "../shared/ConfirmDialog";

type ConsoleAudioFile = AudioFileRecord & { modified?: string | null };

const kilobytes = (bytes: number) => `${(bytes / 1024).toFixed(1)} KB`;

/** Where the SIP server streams a file from (no "/api" segment). */
export const sipServerStreamUrl = (file: AudioFileRecord) =>
  `${apiUrl}/sip_client/audio/stream/${file.id}-${encodeURIComponent((file.original_filename ?? "").replaceAll("_", "-"))}`;

export function AudioFilesTab() {
  const [files, setFiles] = useState<ConsoleAudioFile[] | null>(null);
  const [expanded, setExpanded] = useState<Set<AudioFileRecord["id"]>>(new Set());
  const [uploading, setUploading] = useState(false);
  const [deleting, setDeleting] = useState<ConsoleAudioFile | null>(null);
  const chooser = useRef<HTMLInputElement | null>(null);
  const player = useRecordingPlayer("Failed to play audio file");
  const { stop, toggle } = player;

  const load = useCallback(async () => {
    try {
      setFiles(await voiceApi.getAudioFiles());
    } catch (error) {
      console.error("Error loading audio files:", error);
      setFiles([]);
    }
  }, []);
  useEffect(() => {
    void load();
  }, [load]);

  const key = (file: AudioFileRecord) => `console-audio-${file.id}`;
  const playing = (file: AudioFileRecord) => player.state.key === key(file) && (player.state.playing || player.state.loading);
  const playOrStop = (file: AudioFileRecord) => {
    if (playing(file)) stop();
    else void toggle(key(file), (signal) => recordingApi.audioFilePlayback(file.id, signal));
  };
  const download = async (file: AudioFileRecord) => {
    const name = file.original_filename ?? String(file.id);
    try {
      saveBlob(await recordingApi.audioFileDownload(file.id, name), name);
    } catch {
      toast.error("Failed to download audio file");
    }
  };
  const copyStream = async (file: AudioFileRecord) => {
    try {
      await navigator.clipboard.writeText(sipServerStreamUrl(file));
      toast.success("SIP Stream URL copied to clipboard");
    } catch {
      toast.error("Failed to copy URL");
    }
  };
  const toggleDetails = (id: AudioFileRecord["id"]) =>
    setExpanded((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });

  const upload = async (file: File | undefined) => {
    const clear = () => {
      if (chooser.current) chooser.current.value = "";
    };
    if (!file) return;
    const refusal = await wavRefusal({ type: file.type, name: file.name, size: file.size, read: () => file.arrayBuffer() });
    if (refusal) {
      toast.error(refusal);
      clear();
      return;
    }
    toast.success("Valid WAV file (8kHz, 16-bit, PCM, mono)");
    setUploading(true);
    try {
      await voiceApi.uploadAudioFile(file);
      toast.success("Audio file uploaded successfully");
      await load();
    } catch {
      toast.error("Failed to upload audio file");
    } finally {
      setUploading(false);
      clear();
    }
  };

  const remove = async () => {
    if (!deleting) return;
    try {
      await voiceApi.deleteAudioFile(deleting.id);
      toast.success("Audio file deleted successfully");
      if (playing(deleting)) stop();
      await load();
    } catch {
      toast.error("Failed to delete audio file");
    } finally {
      setDeleting(null);
    }
  };

  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <div>
          <h2 className="text-lg font-semibold">Audio Files</h2>
          <p className="text-sm text-muted-foreground">WAV format required: 8000Hz, 16-bit, PCM, mono</p>
        </div>
        <input
          ref={chooser}
          type="file"
          accept=".wav,audio/wav"
          className="hidden"
          aria-label="Audio file"
          onChange={(event) => void upload(event.target.files?.[0])}
        />
        <Button disabled={uploading} onClick={() => chooser.current?.click()}>
          <Upload aria-hidden /> {uploading ? "Uploading..." : "Upload Audio"}
        </Button>
      </div>
      {files === null ? (
        <p className="text-muted-foreground">Loading audio files...</p>
      ) : files.length === 0 ? (
        <p className="text-muted-foreground">No audio files found.</p>
      ) : (
        <ul className="space-y-2">
          {files.map((file) => (
            <li
              key={file.id}
              data-testid="console-audio-file"
              className={cn("rounded-md border", playing(file) && "border-primary bg-primary/5")}
            >
              <div className="flex cursor-pointer items-center gap-3 p-3" onClick={() => toggleDetails(file.id)}>
                <FileAudio className="size-5 shrink-0" aria-hidden />
                <div className="min-w-0 flex-1 text-sm">
                  <p className="flex items-center gap-2 font-medium">
                    {file.name} {playing(file) && <Badge>Playing</Badge>}
                  </p>
                  <p className="truncate text-muted-foreground">
                    {file.original_filename} • {localDate(file.created)}
                    {file.file_size !== null && file.file_size !== undefined && ` • ${kilobytes(file.file_size)}`}
                  </p>
                </div>
                <div className="flex gap-1" onClick={(event) => event.stopPropagation()}>
                  <Button
                    size="icon"
                    variant="ghost"
                    title={playing(file) ? "Stop Audio" : "Play Audio"}
                    aria-label={playing(file) ? "Stop Audio" : "Play Audio"}
                    onClick={() => playOrStop(file)}
                  >
                    {playing(file) ? <Square aria-hidden /> : <Play aria-hidden />}
                  </Button>
                  <Button size="icon" variant="ghost" title="Download File" aria-label="Download File" onClick={() => void download(file)}>
                    <Download aria-hidden />
                  </Button>
                  <Button size="icon" variant="ghost" title="Delete" aria-label="Delete" onClick={() => setDeleting(file)}>
                    <Trash2 aria-hidden />
                  </Button>
                  <Button
                    size="icon"
                    variant="ghost"
                    title="Toggle Details"
                    aria-label="Toggle Details"
                    onClick={() => toggleDetails(file.id)}
                  >
                    <ChevronDown className={cn("transition-transform", expanded.has(file.id) && "rotate-180")} aria-hidden />
                  </Button>
                </div>
              </div>
              {expanded.has(file.id) && (
                <div className="grid gap-3 border-t p-3 text-sm sm:grid-cols-3">
                  <div className="sm:col-span-3">
                    <p className="font-medium">SIP Server Stream URL:</p>
                    <div className="flex items-center gap-1">
                      <code className="min-w-0 truncate rounded bg-muted px-1.5 py-0.5 text-xs">{sipServerStreamUrl(file)}</code>
                      <Button
                        size="icon"
                        variant="ghost"
                        className="size-7"
                        title="Copy SIP Server Stream URL"
                        aria-label="Copy SIP Server Stream URL"
                        onClick={() => void copyStream(file)}
                      >
                        <Copy aria-hidden />
                      </Button>
                    </div>
                  </div>
                  <div>
                    <p className="font-medium">File Details</p>
                    <p>Name: {file.name}</p>
                    <p>Original: {file.original_filename}</p>
                    <p>Type: {file.content_type || "audio/wav"}</p>
                  </div>
                  <div>
                    <p className="font-medium">Upload Info</p>
                    <p>Created: {localDateTime(file.created)}</p>
                    <p>Modified: {localDateTime(file.modified)}</p>
                    {file.file_size !== null && file.file_size !== undefined && <p>Size: {kilobytes(file.file_size)}</p>}
                  </div>
                </div>
              )}
            </li>
          ))}
        </ul>
      )}
      <ConfirmDialog
        open={deleting !== null}
        title="Delete Audio File"
        text={`Are you sure you want to delete "${deleting?.name}"? This action cannot be undone.`}
        onCancel={() => setDeleting(null)}
        onConfirm={() => void remove()}
      />
    </div>
  );
}
