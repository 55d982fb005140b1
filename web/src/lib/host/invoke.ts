import { getRawBridge } from "./rawBridge";

/** Whether the page runs inside the desktop host (the host injects its bridge first). */
export function isInsideHost(): boolean {
  return typeof getRawBridge() !== "undefined";
}

/** The host rejects with a plain text; callers get an Error carrying that text. */
export class HostError extends Error {
  constructor(message: string) {
    super(message);
    this.name = "HostError";
  }
}

function toHostError(reason: unknown): HostError {
  if (reason instanceof HostError) return reason;
  if (typeof reason === "string") return new HostError(reason);
  if (reason instanceof Error) return new HostError(reason.message);
  return new HostError(JSON.stringify(reason));
}

/** Calls a host operation ("plugin:<plugin>|<op>") or a program command by name. */
export async function invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T> {
  const bridge = getRawBridge();
  if (!bridge) throw new HostError(`Not inside the desktop host: ${cmd}`);
  try {
    return (await bridge.invoke(cmd, args)) as T;
  } catch (reason) {
    throw toHostError(reason);
  }
}

/** Label of the window this page is in, or null outside the host. */
export function currentWindowLabel(): string | null {
  return getRawBridge()?.windowLabel ?? null;
}
