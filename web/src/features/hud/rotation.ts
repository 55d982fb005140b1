export const DEFAULT_ROTATION_SECONDS = 30;

/** The typed rotation interval: unreadable means 30, below 5 means 5, above 300 means 300. */
export function parseRotationInterval(text: string): number {
  const value = Number.parseInt(text, 10);
  if (Number.isNaN(value)) return DEFAULT_ROTATION_SECONDS;
  return Math.min(300, Math.max(5, value));
}
