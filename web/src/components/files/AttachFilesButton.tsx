import { useRef } from "react";
import { Paperclip } from "lucide-react";
import { Button } from "@/components/ui/button";
import { acceptFiles, ACCEPTED_FILE_TYPES } from "./fileLimit";

interface Props {
  /** Shown beside the paperclip; without it the button is the paperclip alone. */
  label?: string;
  disabled?: boolean;
  testId: string;
  onFiles: (files: File[]) => void;
}

/** Opens the file picker; files over 50 MB are refused, and the picker resets so a file can be chosen again. */
export function AttachFilesButton({ label, disabled, testId, onFiles }: Props) {
  const picker = useRef<HTMLInputElement>(null);
  return (
    <>
      <Button
        variant={label ? "outline" : "ghost"}
        size={label ? "sm" : "icon"}
        aria-label={label ?? "Attach files"}
        title="Maximum file size: 50MB"
        disabled={disabled}
        onClick={() => picker.current?.click()}
      >
        <Paperclip aria-hidden />
        {label}
      </Button>
      <input
        ref={picker}
        type="file"
        multiple
        accept={ACCEPTED_FILE_TYPES}
        className="hidden"
        data-testid={testId}
        onChange={(event) => {
          const accepted = acceptFiles([...(event.target.files ?? [])]);
          event.target.value = "";
          if (accepted.length > 0) onFiles(accepted);
        }}
      />
    </>
  );
}
