import { cn } from "@/lib/utils";
import { countdownText } from "./rateLimit";

interface Props {
  error: string | null;
  rateLimited: boolean;
  countdown: number | null;
  waitText?: string | null;
}

/** The error box under a sign-in page's heading; orange while rate limited. */
export function ErrorBox({ error, rateLimited, countdown, waitText }: Props) {
  if (error === null) return null;
  return (
    <div
      role="alert"
      className={cn(
        "rounded-md border p-3 text-sm",
        rateLimited
          ? "border-orange-300 bg-orange-50 text-orange-800 dark:bg-orange-950 dark:text-orange-200"
          : "border-destructive/40 bg-destructive/10 text-destructive",
      )}
    >
      {rateLimited && <p className="font-semibold">Rate Limited</p>}
      <p>{error || "An error occurred"}</p>
      {rateLimited && waitText && <p>Wait {waitText}</p>}
      {rateLimited && countdown !== null && (
        <>
          <p className="font-mono text-lg">{countdownText(countdown)}</p>
          <p>You can try again in {countdownText(countdown)}</p>
        </>
      )}
    </div>
  );
}
