import type { Dispatch, RefObject, SetStateAction } from "react";
import { AttachFilesButton } from "@/components/files/AttachFilesButton";
import { FileChips } from "@/components/files/FileChips";

interface Props {
  collapsed: boolean;
  description: string;
  onDescription: (description: string) => void;
  readOnly: boolean;
  files: File[];
  onFiles: Dispatch<SetStateAction<File[]>>;
  disabled: boolean;
  inputRef: RefObject<HTMLTextAreaElement | null>;
  onEdit: () => void;
}

/** The description and its files; once the guide has run, a shrunken first line that opens editing. */
export function DescriptionStep({ collapsed, description, onDescription, readOnly, files, onFiles, disabled, inputRef, onEdit }: Props) {
  if (collapsed) {
    const firstLine = description.split("\n")[0] ?? "";
    return (
      <button type="button" className="group block w-full origin-top-left scale-[0.85] text-left opacity-50" onClick={onEdit}>
        <p className="text-sm">{firstLine.length > 60 ? `${firstLine.slice(0, 60)}...` : firstLine}</p>
        {files.length > 0 && (
          <p className="text-xs text-muted-foreground">{`${files.length} ${files.length === 1 ? "file" : "files"} attached`}</p>
        )}
        <p className="text-xs text-primary opacity-0 group-hover:opacity-100">Edit details before submitting</p>
      </button>
    );
  }
  return (
    <div className="space-y-2">
      <textarea
        id="description"
        ref={inputRef}
        value={description}
        readOnly={readOnly}
        onChange={(event) => onDescription(event.target.value)}
        placeholder="Describe your issue..."
        className="min-h-[130px] w-full rounded-md border bg-background p-3 text-sm outline-none focus-visible:ring-2 focus-visible:ring-ring"
      />
      <div className="flex flex-wrap items-center gap-2">
        <AttachFilesButton
          label="Attach Files"
          disabled={disabled}
          testId="support-files"
          onFiles={(chosen) => onFiles((current) => [...current, ...chosen])}
        />
        <FileChips files={files} onRemove={(index) => onFiles((current) => current.filter((_, at) => at !== index))} />
      </div>
    </div>
  );
}
