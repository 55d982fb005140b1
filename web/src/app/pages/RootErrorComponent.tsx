import { ErrorPage, UpdatingNotice } from "./ErrorPage";
import { useUpdateReload } from "./useUpdateReload";

export function RootErrorComponent({ error }: { error: unknown }) {
  const reloading = useUpdateReload(error, {
    delayMs: 100,
    onDetected: () => console.error("Chunk loading error detected in router:", error),
  });
  if (reloading) return <UpdatingNotice title="New version available" />;
  return <ErrorPage error={error} />;
}
