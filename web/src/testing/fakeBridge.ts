import type { RawBridge, RawBridgeEvent } from "@/lib/host";

type Command = (args: Record<string, unknown>) => unknown;

export interface FakeBridge extends RawBridge {
  calls: { cmd: string; args: Record<string, unknown> }[];
  /** Delivers a host event to the page's listeners. */
  deliver(event: string, payload: unknown, windowLabel?: string): void;
}

/**
 * A stand-in for the host's injected object. Commands answer from `commands`; a command that
 * throws rejects with its message as the host does (a plain string).
 */
export function installFakeBridge(
  commands: Record<string, Command> = {},
  options: { platform?: string; windowLabel?: string } = {},
): FakeBridge {
  const listeners = new Map<string, Set<(event: RawBridgeEvent) => void>>();
  const bridge: FakeBridge = {
    calls: [],
    platform: options.platform ?? "linux",
    windowLabel: options.windowLabel ?? "main",
    async invoke(cmd, args = {}) {
      bridge.calls.push({ cmd, args });
      const command = commands[cmd];
      if (!command) {
        if (cmd.startsWith("plugin:")) return null;
        throw `Command ${cmd} not found`;
      }
      try {
        return await command(args);
      } catch (error) {
        throw error instanceof Error ? error.message : String(error);
      }
    },
    listen(event, handler) {
      const set = listeners.get(event) ?? new Set();
      set.add(handler);
      listeners.set(event, set);
      return () => set.delete(handler);
    },
    deliver(event, payload, windowLabel) {
      listeners.get(event)?.forEach((handler) => handler(windowLabel === undefined ? { event, payload } : { event, payload, windowLabel }));
    },
  };
  window.__QUORVELANT__ = bridge;
  return bridge;
}

export function removeFakeBridge(): void {
  delete window.__QUORVELANT__;
}

/** Commands of an in-memory credential store. */
export function memoryCredentialStore(store = new Map<string, string>()) {
  const name = (args: Record<string, unknown>) => `${args.key}.${args.service}`;
  return {
    store,
    commands: {
      get_token: (args: Record<string, unknown>) => store.get(name(args)) ?? null,
      store_token: (args: Record<string, unknown>) => void store.set(name(args), String(args.value)),
      delete_token: (args: Record<string, unknown>) => void store.delete(name(args)),
    },
  };
}
