import { useEffect, useState } from "react";
import { claimChunkReload, isChunkLoadError, PAGE_CHUNK_TEXTS } from "@/lib/chunkReload";
import { pageNavigation } from "@/lib/navigation";

interface UpdateReloadOptions {
  delayMs: number;
  texts?: string[];
  ignoreCase?: boolean;
  onDetected?: () => void;
}

/** True while a failed module load reloads the page (once per version) after `delayMs`. */
export function useUpdateReload(
  error: unknown,
  { delayMs, texts = PAGE_CHUNK_TEXTS, ignoreCase = false, onDetected }: UpdateReloadOptions,
): boolean {
  const [reloading] = useState(() => {
    if (!isChunkLoadError(error, texts, ignoreCase)) return false;
    onDetected?.();
    return claimChunkReload();
  });
  useEffect(() => {
    if (!reloading) return;
    const timer = setTimeout(() => pageNavigation.reload(), delayMs);
    return () => clearTimeout(timer);
  }, [reloading, delayMs]);
  return reloading;
}
