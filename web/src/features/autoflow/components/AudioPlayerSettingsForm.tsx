import { useState } from "react";
import { Trash2Icon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import type { AudioFile, AudioPlayerSettings } from "../flowModel";
import { AudioLibraryDialog, STARTING_LIBRARY } from "./AudioLibraryDialog";
import { useDebouncedCommit } from "./useDebouncedCommit";

interface AudioPlayerSettingsFormProps {
  settings: AudioPlayerSettings;
  onChange: (next: AudioPlayerSettings) => void;
  objectUrls: { create(file: Blob): string; release(url: string | undefined): void };
}

export function AudioPlayerSettingsForm({ settings, onChange, objectUrls }: AudioPlayerSettingsFormProps) {
  const [draft, setDraft] = useState<AudioPlayerSettings>({
    title: settings.title ?? "",
    description: settings.description ?? "",
    audioFile: settings.audioFile ?? null,
  });
  const [library, setLibrary] = useState(STARTING_LIBRARY);
  const [libraryOpen, setLibraryOpen] = useState(false);
  const [previewOpen, setPreviewOpen] = useState(false);
  const { schedule } = useDebouncedCommit(onChange);
  const update = (patch: Partial<AudioPlayerSettings>) => {
    const next = { ...draft, ...patch };
    setDraft(next);
    schedule(next);
  };
  const setFile = (file: AudioFile | null) => {
    if (draft.audioFile?.url !== file?.url) objectUrls.release(draft.audioFile?.url);
    update({ audioFile: file });
  };

  return (
    <div className="grid gap-4">
      <div className="grid gap-1.5">
        <Label htmlFor="ap-title">Node Title</Label>
        <Input id="ap-title" placeholder="Audio Player" value={draft.title} onChange={(event) => update({ title: event.target.value })} />
      </div>
      <div className="grid gap-1.5">
        <Label>Audio File</Label>
        {draft.audioFile ? (
          <div className="flex items-center gap-2 rounded border p-2 text-sm">
            <span className="min-w-0 flex-1 truncate">{draft.audioFile.name}</span>
            <Button type="button" size="sm" variant="outline" onClick={() => setPreviewOpen(true)}>
              Preview
            </Button>
            <Button type="button" size="icon" variant="ghost" aria-label="Remove audio file" onClick={() => setFile(null)}>
              <Trash2Icon className="size-4" />
            </Button>
          </div>
        ) : (
          <div className="grid gap-2">
            <Button type="button" variant="outline" onClick={() => setLibraryOpen(true)}>
              Choose from Library
            </Button>
            <Label htmlFor="ap-upload">Upload new audio file</Label>
            <Input
              id="ap-upload"
              type="file"
              accept="audio/*"
              onChange={(event) => {
                const file = event.target.files?.[0];
                if (file) setFile({ name: file.name, url: objectUrls.create(file) });
                event.target.value = "";
              }}
            />
          </div>
        )}
      </div>
      <div className="grid gap-1.5">
        <Label htmlFor="ap-description">Description</Label>
        <Input
          id="ap-description"
          placeholder="Add a description..."
          value={draft.description}
          onChange={(event) => update({ description: event.target.value })}
        />
      </div>
      <AudioLibraryDialog
        open={libraryOpen}
        onOpenChange={setLibraryOpen}
        library={library}
        currentUrl={draft.audioFile?.url}
        onSelect={(file) => {
          setFile(file);
          setLibraryOpen(false);
        }}
        onDelete={(file) => {
          setLibrary((files) => files.filter((item) => item.url !== file.url));
          if (draft.audioFile?.url === file.url) setFile(null);
        }}
      />
      <Dialog open={previewOpen} onOpenChange={setPreviewOpen}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>Audio Preview</DialogTitle>
          </DialogHeader>
          <p className="text-sm">{draft.audioFile?.name}</p>
          {draft.audioFile && <audio controls src={draft.audioFile.url} className="w-full" />}
        </DialogContent>
      </Dialog>
    </div>
  );
}
