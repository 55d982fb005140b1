import type { AnyRoute } from "@tanstack/react-router";
import type { BrowserContext, Page } from "playwright-core";
import { expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend, type ReadAnswer } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";

// Plausible values for the route table's path parameters, by name.
const PARAMS: Record<string, string> = {
  token: "guest-token-1",
  surveySlug: "survey-1",
  uid: "ops",
  memberId: "7d3c2a1b-5e6f-4a8b-9c0d-1e2f3a4b5c6d",
  clientId: "3f2b8c1e-7a4d-4e9b-9c1a-2d5e6f7a8b9c",
};
const DEFAULT_PARAM = "101";

// Pages that show their panes, tabs or detail only with a search part are opened both ways.
const ALSO_WITH_SEARCH: Record<string, string[]> = {
  "/chat-popup": ["?chatId=1"],
  "/pto/review": ["?token=review-token-1&action=approve"],
  "/dashboard/chat": ["?chatId=1"],
  "/dashboard/inbox/my-tickets": ["?ticketId=101"],
  "/dashboard/inbox/company-tickets": ["?ticketId=101"],
  "/dashboard/admin/companies": ["?companyId=9", "?companyId=9&tab=users", "?companyId=9&tab=surveys", "?companyId=9&tab=notifications"],
  "/dashboard/admin/settings/phone": ["?tab=queues", "?tab=agents", "?tab=sessions", "?tab=audio-files", "?tab=workflows"],
  "/dashboard/admin/settings/general": ["?tab=holidays", "?tab=notifications", "?tab=surveys"],
  "/dashboard/admin/settings/smtp": ["?tab=logs"],
  "/dashboard/admin/integrations/connectwise": ["?tab=sync", "?tab=boards", "?tab=restrictions"],
};

/** Every address of the route table, path parameters filled in, in the table's order. */
export async function sweptAddresses(): Promise<string[]> {
  const { routeTree } = await import("@/routes/routeTree");
  const addresses: string[] = [];
  const walk = (route: AnyRoute, prefix: string) => {
    const own = (route.options as { path?: string }).path;
    const path = own ? `${prefix}/${own.replace(/^\//, "")}`.replace(/\/$/, "") : prefix;
    const filled = path.replace(/\$(\w+)/g, (_, name: string) => PARAMS[name] ?? DEFAULT_PARAM) || "/";
    if (own) addresses.push(filled, ...(ALSO_WITH_SEARCH[filled] ?? []).map((search) => filled + search));
    for (const child of (route.children as AnyRoute[] | undefined) ?? []) walk(child, path);
  };
  walk(routeTree as unknown as AnyRoute, "");
  return addresses;
}

const PAGES_AT_ONCE = 4;
// A page is judged once none of its requests has been open for this long: its answers are in and drawn.
const QUIET_MS = 300;
const MAX_SETTLE_MS = 10_000;

// An address whose page never settles (a hung script, a dialog) is a fault of its own, not a hung sweep.
const ADDRESS_LIMIT_MS = 60_000;

/** `work`'s problem, or a problem of its own when it takes longer than ADDRESS_LIMIT_MS. */
function withinLimit(work: Promise<string | undefined>): Promise<string | undefined> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const late = new Promise<string>((resolve) => {
    timer = setTimeout(() => resolve(`no answer within ${ADDRESS_LIMIT_MS / 1000} s`), ADDRESS_LIMIT_MS);
  });
  const settled = work.catch((error: Error) => error.message.split("\n")[0]);
  return Promise.race([settled, late]).finally(() => clearTimeout(timer));
}

const hasContent = () => (document.getElementById("root")?.innerText.trim() ?? "") !== "";

/** Counts the page's open requests, so a check can wait until its answers are in and drawn. */
function requestWatch(page: Page): () => Promise<void> {
  let open = 0;
  let lastChange = Date.now();
  const change = (by: number) => {
    open += by;
    lastChange = Date.now();
  };
  page.on("request", () => change(1));
  page.on("requestfinished", () => change(-1));
  page.on("requestfailed", () => change(-1));
  return async () => {
    const end = Date.now() + MAX_SETTLE_MS;
    while (Date.now() < end && (open > 0 || Date.now() - lastChange < QUIET_MS)) await page.waitForTimeout(50);
  };
}

/** What is wrong with the page as it stands, or nothing. A page that sent the user on is judged where it landed. */
async function problemOf(page: Page, pageErrors: string[]): Promise<string | undefined> {
  if (pageErrors.length > 0) return `page error: ${pageErrors.join(" | ")}`;
  const errorScreen = page.getByRole("heading", { name: "Oops!" });
  if ((await errorScreen.count()) > 0) {
    const text = await errorScreen.first().locator("..").innerText();
    return `error screen: ${text.replace(/\s+/g, " ").slice(0, 200)}`;
  }
  const shown = await page.waitForFunction(hasContent, undefined, { timeout: 15_000 }).then(
    () => true,
    () => false,
  );
  return shown ? undefined : `blank page at ${page.url()}`;
}

/** One browser tab that opens addresses as the app itself would: the first with a page load, the rest in the app. */
class SweepTab {
  private readonly pageErrors: string[] = [];
  /** Nothing loaded yet: the first address is a page load. */
  fresh = true;
  private constructor(
    private readonly page: Page,
    private readonly settled: () => Promise<void>,
  ) {
    page.on("pageerror", (error) => this.pageErrors.push(error.message));
  }

  static async open(context: BrowserContext): Promise<SweepTab> {
    const page = await context.newPage();
    return new SweepTab(page, requestWatch(page));
  }

  /** Loads `address` as a new page: what a user who opens it, or reloads, gets. */
  async load(origin: string, address: string): Promise<string | undefined> {
    this.fresh = false;
    await this.page.goto(origin + address, { waitUntil: "domcontentloaded" });
    return this.judge();
  }

  /** Moves the running app to `address`, as its own links do. */
  async move(address: string): Promise<string | undefined> {
    await this.page.evaluate((to) => {
      const index = Number((history.state as { __TSR_index?: number } | null)?.__TSR_index ?? 0);
      history.pushState({ __TSR_index: index + 1 }, "", to);
    }, address);
    return this.judge();
  }

  /** Closes the tab; a tab that will not close is left to the browser's own end. */
  close = () => withinLimit(this.page.close().then(() => undefined));

  private async judge(): Promise<string | undefined> {
    await this.settled();
    const problem = await problemOf(this.page, this.pageErrors);
    this.pageErrors.length = 0;
    return problem;
  }
}

/**
 * Opens every route, signed in with every permission, while every read is answered with `answer`,
 * and fails on an error screen, a blank page or a page error.
 */
export function sweepEveryRoute(answer: Exclude<ReadAnswer, "areas">): void {
  const suite = useBrowserSuite();

  it(`every route stays up when reads answer ${answer}`, { timeout: 600_000, retry: 0 }, async () => {
    resetFakeBackend();
    fakeBackend.me = makeUser("ADMIN", ALL_ADMIN_PERMISSIONS);
    fakeBackend.readAnswer = answer;
    const signIn = await suite.freshPage();
    await signIn.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
    await signIn.close();

    const addresses = await sweptAddresses();
    const failures: string[] = [];
    const next = () => addresses.shift();
    const origin = suite.server.origin;
    const worker = async () => {
      let tab: SweepTab | undefined;
      for (let address = next(); address !== undefined; address = next()) {
        tab ??= await SweepTab.open(suite.context);
        const opened = tab;
        const problem = await withinLimit(opened.fresh ? opened.load(origin, address) : opened.move(address));
        if (!problem) continue;
        // Whatever the app was left in, the address is judged again on a page of its own, twice if need be:
        // a page that misses a timing once on a busy machine passes the second time, a real fault fails both.
        await tab.close();
        tab = undefined;
        let failure: string | undefined = problem;
        for (let visit = 0; visit < 2 && failure; visit += 1) {
          const fresh = await SweepTab.open(suite.context);
          failure = await withinLimit(fresh.load(origin, address));
          await fresh.close();
        }
        if (failure) failures.push(`${address}: ${failure}`);
      }
      await tab?.close();
    };
    await Promise.all(Array.from({ length: PAGES_AT_ONCE }, worker));
    expect(failures).toEqual([]);
  });
}
