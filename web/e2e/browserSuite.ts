import type { BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import { launchChromium } from "./chromium";
import { startFakeServer } from "./fakeServer";

type FakeServer = Awaited<ReturnType<typeof startFakeServer>>;

export interface BrowserSuite {
  readonly server: FakeServer;
  readonly context: BrowserContext;
  url(path: string): string;
  /** A new page on the app's origin, with the origin's storage and the cookies cleared. */
  freshPage(): Promise<Page>;
}

/** One fake back end and one Chromium for a test file, started before its tests and closed after. */
export function useBrowserSuite(): BrowserSuite {
  let server: FakeServer | undefined;
  let browser: Awaited<ReturnType<typeof launchChromium>> | undefined;

  beforeAll(async () => {
    server = await startFakeServer();
    browser = await launchChromium();
  });

  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });

  const suite: BrowserSuite = {
    get server() {
      if (!server) throw new Error("the fake back end is not running");
      return server;
    },
    get context() {
      if (!browser) throw new Error("Chromium is not running");
      return browser.context;
    },
    url: (path) => suite.server.origin + path,
    async freshPage() {
      await suite.context.clearCookies();
      const page = await suite.context.newPage();
      await page.goto(suite.url("/unauthorized"));
      await page.evaluate(() => {
        localStorage.clear();
        sessionStorage.clear();
      });
      return page;
    },
  };
  return suite;
}
