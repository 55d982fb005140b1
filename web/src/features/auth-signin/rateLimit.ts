/**
 * Rate limiting is the back end's 429 or its own "Too many" / "rate limit" wording. An ordinary
 * error that merely says "try again" is not a rate limit.
 */
export function isRateLimited(status: number | undefined, message: string | undefined): boolean {
  if (status === 429) return true;
  return Boolean(message && (message.includes("Too many") || message.includes("rate limit")));
}

export interface Wait {
  text: string;
  seconds: number;
}

const UNITS: [RegExp, string, number][] = [
  [/(\d+)\s*minutes?\b/i, "minute", 60],
  [/(\d+)\s*seconds?\b/i, "second", 1],
  [/(\d+)\s*hours?\b/i, "hour", 3600],
];

/** The wait a back-end message asks for: minutes first, then seconds, then hours. */
export function parseWait(message: string | undefined): Wait | null {
  for (const [pattern, unit, factor] of UNITS) {
    const match = pattern.exec(message ?? "");
    if (!match) continue;
    const count = Number(match[1]);
    return { text: `${count} ${unit}${count === 1 ? "" : "s"}`, seconds: count * factor };
  }
  return null;
}

const two = (n: number) => String(n).padStart(2, "0");

/** 1:00:00, 2:00, 45s. */
export function countdownText(seconds: number): string {
  if (seconds >= 3600) return `${Math.floor(seconds / 3600)}:${two(Math.floor((seconds % 3600) / 60))}:${two(seconds % 60)}`;
  if (seconds >= 60) return `${Math.floor(seconds / 60)}:${two(seconds % 60)}`;
  return `${seconds}s`;
}
