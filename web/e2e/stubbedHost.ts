import type { Page } from "playwright-core";

const STORE = "__stubbedCredentialStore";

/**
 * A stand-in for the desktop host's bridge for token-mode runs: the token commands answer from a
 * credential store that outlives full page loads (kept in the tab's sessionStorage), other host
 * operations answer null. `credentials` seeds the store ("{key}.{service}" names).
 */
export async function installStubbedHost(page: Page, credentials: Record<string, string> = {}): Promise<void> {
  await page.addInitScript(
    ([storeKey, seed]) => {
      const read = (): Record<string, string> => JSON.parse(sessionStorage.getItem(storeKey) ?? "null") ?? seed;
      const write = (entries: Record<string, string>) => sessionStorage.setItem(storeKey, JSON.stringify(entries));
      write(read());
      const name = (args: Record<string, unknown>) => `${String(args.key)}.${String(args.service)}`;
      window.__QUORVELANT__ = {
        windowLabel: "main",
        platform: "linux",
        invoke: async (cmd: string, args: Record<string, unknown> = {}) => {
          const entries = read();
          if (cmd === "get_token") return entries[name(args)] ?? null;
          if (cmd === "store_token") write({ ...entries, [name(args)]: String(args.value) });
          if (cmd === "delete_token") {
            delete entries[name(args)];
            write(entries);
          }
          if (cmd === "get_app_version") return "0.3.17";
          return null;
        },
        listen: () => () => undefined,
      } as never;
    },
    [STORE, credentials] as const,
  );
}

/** The stubbed credential store's entries as the page last left them. */
export function storedCredentials(page: Page): Promise<Record<string, string>> {
  return page.evaluate((storeKey) => JSON.parse(sessionStorage.getItem(storeKey) ?? "{}") as Record<string, string>, STORE);
}
