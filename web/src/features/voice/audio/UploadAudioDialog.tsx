import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { voiceApi } from "../voiceApi";
import { failureMessage } from "../shared/formats";
import { sizeText } from "./audioList";

const withoutExtension = (fileName: string) => fileName.replace(/\.[^.]*$/, "");

export function UploadAudioDialog({ open, onClose, onUploaded }: { open: boolean; onClose: () => void; onUploaded: () => void }) {
  const [file, setFile] = useState<File | null>(null);
  const [name, setName] = useState("");
  const [uploading, setUploading] = useState(false);

  const close = () => {
    setFile(null);
    setName("");
    onClose();
  };
  const choose = (chosen: File | null) => {
    setFile(chosen);
    if (chosen && name === "") setName(withoutExtension(chosen.name));
  };
  const upload = async () => {
    if (!file) {
      toast.error("Please select a file to upload");
      return;
    }
    setUploading(true);
    try {
      await voiceApi.uploadAudioFile(file, name || undefined);
      toast.success("Audio file uploaded successfully");
      close();
      onUploaded();
    } catch (error) {
      toast.error(`Failed to upload audio file: ${failureMessage(error)}`);
    } finally {
      setUploading(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => !next && close()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Upload Audio File</DialogTitle>
          <DialogDescription>Upload a new audio file for use in the phone system</DialogDescription>
        </DialogHeader>
        <div className="grid gap-1">
          <Label htmlFor="audio-upload-file">Audio File *</Label>
          <Input id="audio-upload-file" type="file" accept="audio/*" onChange={(event) => choose(event.target.files?.[0] ?? null)} />
          {file && (
            <p className="text-xs text-muted-foreground">
              Selected: {file.name} ({sizeText(file.size)})
            </p>
          )}
        </div>
        <div className="grid gap-1">
          <Label htmlFor="audio-upload-name">Display Name</Label>
          <Input
            id="audio-upload-name"
            placeholder="Enter a name for this audio file"
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
          <p className="text-xs text-muted-foreground">Optional. Defaults to the filename if not provided.</p>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={close}>
            Cancel
          </Button>
          <Button onClick={() => void upload()} disabled={!file || uploading}>
            {uploading ? "Uploading..." : "Upload"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
