import { X } from "lucide-react";

/** The chosen files as removable chips. */
export function FileChips({ files, onRemove }: { files: File[]; onRemove: (index: number) => void }) {
  if (files.length === 0) return null;
  return (
    <div className="flex flex-wrap gap-1">
      {files.map((file, index) => (
        <span key={`${file.name}-${index}`} className="inline-flex items-center gap-1 rounded-full border px-2 py-0.5 text-xs">
          <span className="max-w-[150px] truncate">{file.name}</span>
          <button type="button" aria-label={`Remove ${file.name}`} onClick={() => onRemove(index)}>
            <X className="size-3" aria-hidden />
          </button>
        </span>
      ))}
    </div>
  );
}
