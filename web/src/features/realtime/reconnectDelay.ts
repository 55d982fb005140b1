const BASE_MS = 1000;
const MAX_MS = 30_000;

/** Delay before reconnect attempt `attempt` (1, 2, ...): doubling up to 30 s, plus up to 10 % jitter. */
export function reconnectDelay(attempt: number, random: () => number = Math.random): number {
  const base = Math.min(2 ** attempt * BASE_MS, MAX_MS);
  return base + random() * base * 0.1;
}
