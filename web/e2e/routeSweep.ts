import type { AnyRoute } from "@tanstack/react-router";
import type { Page } from "playwright-core";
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

const PAGES_AT_ONCE = Number(process.env.SWEEP_PAGES ?? 4);
// A page is judged once none of its requests has been open for this long: its answers are in and drawn.
const QUIET_MS = 400;
const MAX_SETTLE_MS = 10_000;

const hasContent = () => (document.getElementById("root")?.innerText.trim() ?? "") !== "";

/** Waits until `page` has had no open request for QUIET_MS (at most MAX_SETTLE_MS). */
function settledAfterRequests(page: Page): () => Promise<void> {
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

/** What went wrong on `address`, or nothing. A page that sends the user on is judged where it lands. */
async function visit(page: Page, origin: string, address: string): Promise<string | undefined> {
  const pageErrors: string[] = [];
  page.on("pageerror", (error) => pageErrors.push(error.message));
  const settled = settledAfterRequests(page);
  await page.goto(origin + address, { waitUntil: "domcontentloaded" });
  await settled();
  if (pageErrors.length > 0) return `page error: ${pageErrors.join(" | ")}`;
  if ((await page.getByRole("heading", { name: "Oops!" }).count()) > 0) {
    const text = await page.locator("#root").innerText();
    return `error screen: ${text.replace(/\s+/g, " ").slice(0, 200)}`;
  }
  const shown = await page.waitForFunction(hasContent, undefined, { timeout: 5_000 }).then(
    () => true,
    () => false,
  );
  return shown ? undefined : `blank page at ${page.url()}`;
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
    const worker = async () => {
      for (let address = next(); address !== undefined; address = next()) {
        const page = await suite.context.newPage();
        const started = Date.now();
        const failure = await visit(page, suite.server.origin, address).catch((error: Error) => error.message.split("\n")[0]);
        if (process.env.SWEEP_DEBUG) console.log(`${Date.now() - started} ms ${address} ${failure ?? ""}`);
        if (failure) failures.push(`${address}: ${failure}`);
        await page.close();
      }
    };
    await Promise.all(Array.from({ length: PAGES_AT_ONCE }, worker));
    expect(failures).toEqual([]);
  });
}
