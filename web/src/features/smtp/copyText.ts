import { toast } from "sonner";

/** Copies `text`, toasting "{label} copied to clipboard" or "Failed to copy {label}". */
export async function copyWithToast(text: string, success: string, failure: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
    toast.success(success);
  } catch {
    toast.error(failure);
  }
}
