import { useEffect } from "react";
import { toast } from "sonner";
import { claimChunkReload, isChunkLoadError, WINDOW_CHUNK_TEXTS } from "@/lib/chunkReload";
import { isInsideHost } from "@/lib/host";
import { pageNavigation } from "@/lib/navigation";

/** In a browser, a module that fails to load after a deployment reloads the page once. */
export function ChunkErrorReloadEffect() {
  useEffect(() => {
    if (isInsideHost()) return;
    const onError = (event: ErrorEvent) => {
      if (!isChunkLoadError(event.message, WINDOW_CHUNK_TEXTS)) return;
      console.error("Detected chunk loading failure:", event.message);
      if (!claimChunkReload()) return;
      toast.error("New version available", { description: "Reloading to update...", duration: 2000 });
      setTimeout(() => pageNavigation.reload(), 2000);
    };
    window.addEventListener("error", onError);
    return () => window.removeEventListener("error", onError);
  }, []);
  return null;
}
