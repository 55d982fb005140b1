import { useWallClock } from "@/lib/wallClock";

/** Time since `since` as `format` writes it; only this text follows the clock, not the card around it. */
export function ElapsedText({
  since,
  format,
}: {
  since: string | null | undefined;
  format: (since: string | null | undefined, now: number) => string;
}) {
  return <>{useWallClock((now) => format(since, now))}</>;
}
