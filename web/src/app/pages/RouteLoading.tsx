import { Spinner } from "@/components/ui/spinner";

export function RouteLoading() {
  return (
    <div className="flex h-full min-h-40 flex-col items-center justify-center gap-2">
      <Spinner />
      <p className="animate-pulse text-sm text-muted-foreground">Loading...</p>
    </div>
  );
}
