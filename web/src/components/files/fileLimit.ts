import { toast } from "sonner";

export const MAX_FILE_BYTES = 52_428_800;
export const ACCEPTED_FILE_TYPES = "image/*,.pdf,.doc,.docx,.xls,.xlsx,.txt,.csv,.zip,.rar";

/** Splits chosen files into those within 50 MB and the refusal text for the rest. */
export function checkFileSizes(files: File[]): { accepted: File[]; refusal: string | null } {
  const accepted = files.filter((file) => file.size <= MAX_FILE_BYTES);
  const refused = files.filter((file) => file.size > MAX_FILE_BYTES);
  const refusal =
    refused.length === 0
      ? null
      : refused.length === 1
        ? `File ${refused[0]!.name} exceeds 50MB limit`
        : `${refused.length} files exceed 50MB limit`;
  return { accepted, refusal };
}

/** The files within the limit; the others are refused by toast. */
export function acceptFiles(files: File[]): File[] {
  const { accepted, refusal } = checkFileSizes(files);
  if (refusal) toast.error(refusal);
  return accepted;
}
