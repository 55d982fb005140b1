import { Button } from "@/components/ui/button";
import { Spinner } from "@/components/ui/spinner";
import { pageNavigation } from "@/lib/navigation";
import { GridBackground } from "@/components/layout/GridBackground";
import { useUpdateReload } from "./useUpdateReload";

export function UpdatingNotice({ title }: { title: string }) {
  return (
    <div className="flex h-full flex-col items-center justify-center gap-3">
      <Spinner />
      <p className="font-semibold">{title}</p>
      <p className="text-sm text-muted-foreground">Updating application...</p>
    </div>
  );
}

function describe(error: unknown): string {
  if (error instanceof Error) return error.message || "Something went wrong. Please try again later.";
  if (typeof error === "string") return error || "Something went wrong. Please try again later.";
  if (error === undefined || error === null) return "Something went wrong. Please try again later.";
  return JSON.stringify(error);
}

export function ErrorPage({ error }: { error: unknown }) {
  const reloading = useUpdateReload(error, { delayMs: 1500, ignoreCase: true });

  if (reloading) return <UpdatingNotice title="New app version available" />;
  return (
    <GridBackground className="h-full">
      <div className="max-w-lg text-center">
        <h1 className="text-3xl font-bold">Oops!</h1>
        <p className="mt-3 break-words text-muted-foreground">{describe(error)}</p>
        <div className="mt-6 flex justify-center gap-3">
          <Button variant="outline" onClick={() => window.history.back()}>
            Go Back
          </Button>
          <Button onClick={() => pageNavigation.reload()}>Reload Page</Button>
        </div>
      </div>
    </GridBackground>
  );
}
