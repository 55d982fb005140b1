import { useEffect, useRef, useState } from "react";
import { PauseIcon, PlayIcon, Trash2Icon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import type { AudioFile } from "../flowModel";

export const STARTING_LIBRARY: AudioFile[] = [
  { name: "Welcome Message.mp3", url: "/audio/welcome.mp3" },
  { name: "Holiday Greeting.mp3", url: "/audio/holiday.mp3" },
  { name: "Business Hours.mp3", url: "/audio/business.mp3" },
];

interface AudioLibraryDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  library: AudioFile[];
  currentUrl: string | undefined;
  onSelect: (file: AudioFile) => void;
  onDelete: (file: AudioFile) => void;
}

export function AudioLibraryDialog({ open, onOpenChange, library, currentUrl, onSelect, onDelete }: AudioLibraryDialogProps) {
  const [search, setSearch] = useState("");
  const [playing, setPlaying] = useState<string | null>(null);
  const [doomed, setDoomed] = useState<AudioFile | null>(null);
  const player = useRef<HTMLAudioElement | null>(null);

  useEffect(() => () => player.current?.pause(), []);

  const toggle = (file: AudioFile) => {
    player.current?.pause();
    if (playing === file.url) {
      setPlaying(null);
      return;
    }
    const audio = new Audio(file.url);
    audio.onended = () => setPlaying(null);
    player.current = audio;
    setPlaying(file.url);
    audio.play().catch(() => setPlaying(null));
  };

  const shown = library.filter((file) => file.name.toLowerCase().includes(search.toLowerCase()));
  return (
    <>
      <Dialog open={open} onOpenChange={onOpenChange}>
        <DialogContent>
          <DialogHeader>
            <DialogTitle>Audio Library</DialogTitle>
          </DialogHeader>
          <Input placeholder="Search audio files..." value={search} onChange={(event) => setSearch(event.target.value)} />
          <ul className="grid gap-2">
            {shown.map((file) => (
              <li key={file.url} className="flex items-center gap-2 rounded border p-2 text-sm">
                <Button
                  type="button"
                  size="icon"
                  variant="ghost"
                  aria-label={playing === file.url ? "Pause" : "Play"}
                  onClick={() => toggle(file)}
                >
                  {playing === file.url ? <PauseIcon className="size-4" /> : <PlayIcon className="size-4" />}
                </Button>
                <span className="min-w-0 flex-1 truncate">{file.name}</span>
                <Button type="button" size="sm" onClick={() => onSelect(file)}>
                  Select
                </Button>
                <Button type="button" size="icon" variant="ghost" aria-label={`Delete ${file.name}`} onClick={() => setDoomed(file)}>
                  <Trash2Icon className="size-4" />
                </Button>
              </li>
            ))}
          </ul>
        </DialogContent>
      </Dialog>
      <ConfirmDialog
        open={doomed !== null}
        onOpenChange={(next) => !next && setDoomed(null)}
        title="Delete Audio File"
        description={
          doomed?.url === currentUrl
            ? "This audio file is currently being used by one or more nodes. Deleting it will remove it from those nodes."
            : "Are you sure you want to delete this audio file?"
        }
        confirmText="Delete"
        onConfirm={() => doomed && onDelete(doomed)}
      />
    </>
  );
}
