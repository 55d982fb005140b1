import { useEffect, useState } from "react";
import { claimChunkReload, isChunkLoadError } from "@/lib/chunkReload";
import { pageNavigation } from "@/lib/navigation";
import { ErrorPage, UpdatingNotice } from "./ErrorPage";

export function RootErrorComponent({ error }: { error: unknown }) {
  const [reloading] = useState(() => {
    if (!isChunkLoadError(error)) return false;
    console.error("Chunk loading error detected in router:", error);
    return claimChunkReload();
  });
  useEffect(() => {
    if (!reloading) return;
    const timer = setTimeout(() => pageNavigation.reload(), 100);
    return () => clearTimeout(timer);
  }, [reloading]);
  if (reloading) return <UpdatingNotice title="New version available" />;
  return <ErrorPage error={error} />;
}
