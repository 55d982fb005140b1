import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { chatBackend, makeChat, makeMessage } from "@/testing/fakeBackend/chat";
import { chatQueuesBackend } from "@/testing/fakeBackend/chatQueues";
import { companiesBackend, makeCompany } from "@/testing/fakeBackend/companies";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { hudBackend, makePresence } from "@/testing/fakeBackend/hud";
import { makeMember, membersBackend } from "@/testing/fakeBackend/members";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeSurveyTemplate, surveysBackend } from "@/testing/fakeBackend/surveys";
import { makeNote, makeTicket, ticketsBackend } from "@/testing/fakeBackend/tickets";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { makeCallGroup, voiceBackend } from "@/testing/fakeBackend/voice";
import { useBrowserSuite } from "./browserSuite";
import { attachFakeRealtime } from "./fakeRealtime";

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

/**
 * Rules every page keeps, and why. The viewport tag pins the scale (no pinch zoom, content under the display
 * cut-outs on phones) because the phone hosts ask for it; the product keeps it as it is.
 */
const KEPT_EVERYWHERE = ["meta-viewport"];

interface Violation {
  rule: string;
  nodes: string[];
}

interface AuditedPage {
  name: string;
  path: string;
  signedIn: boolean;
  /** Something the page shows once its data is in. */
  ready: (page: Page) => Promise<unknown>;
}

const PAGES: AuditedPage[] = [
  { name: "sign-in", path: "/login", signedIn: false, ready: (page) => page.getByRole("textbox").first().waitFor() },
  {
    name: "public survey",
    path: "/survey/post-ticket?firstName=Dana&email=dana%40client.test&ticket=00123",
    signedIn: false,
    ready: (page) => page.getByRole("button", { name: "Submit Feedback" }).waitFor(),
  },
  { name: "support", path: "/dashboard/support", signedIn: true, ready: (page) => page.getByText("This request is for:").waitFor() },
  {
    name: "inbox with a ticket open",
    path: "/dashboard/inbox/my-tickets?ticketId=1",
    signedIn: true,
    ready: (page) => page.getByText("Note 1").waitFor(),
  },
  { name: "chat", path: "/dashboard/chat?chatId=1", signedIn: true, ready: (page) => page.getByText("Hello there").waitFor() },
  { name: "wallboard", path: "/dashboard/hud", signedIn: true, ready: (page) => page.getByTestId("hud-users").getByText("1").waitFor() },
  {
    name: "members",
    path: "/dashboard/admin/members",
    signedIn: true,
    ready: (page) => page.getByRole("cell", { name: "Theo Park" }).waitFor(),
  },
  { name: "companies", path: "/dashboard/admin/companies", signedIn: true, ready: (page) => page.getByText("Globex").first().waitFor() },
  {
    name: "time-off request",
    path: "/dashboard/admin/pto/request",
    signedIn: true,
    ready: (page) => page.getByRole("heading", { name: "Submit PTO Request" }).waitFor(),
  },
  {
    name: "SMTP",
    path: "/dashboard/admin/settings/smtp",
    signedIn: true,
    ready: (page) => page.getByText("Default configuration displayed.").waitFor(),
  },
  {
    name: "call history",
    path: "/dashboard/admin/voice/call-history",
    signedIn: true,
    ready: (page) => page.getByText("Caller 1").first().waitFor(),
  },
];

const suite = useBrowserSuite();
let realtime: ReturnType<typeof attachFakeRealtime>;
let page: Page;

/** Pages with what draws the states the checker missed before: signed-in queues, a verified guest, rows of every kind. */
function fillBackend() {
  resetFakeBackend();
  fakeBackend.me = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, "voice_play_call_recordings"]);
  ticketsBackend.tickets = Array.from({ length: 3 }, (_, index) => makeTicket(index + 1));
  ticketsBackend.notes["1"] = [makeNote(1, new Date().toISOString())];
  chatBackend.chats = [
    makeChat(1),
    makeChat(2, { client: { name: "Guest User", email: "", uuid: "guest-2", type: "guest", company: "" }, client_verified: true }),
  ];
  chatBackend.messages[1] = [makeMessage(1, "Hello there", { name: "Client 1", email: "client1@example.test", uuid: "client-1" })];
  chatQueuesBackend.myStatus = [
    { queue_id: 1, queue_name: "Support", is_signed_in: true },
    { queue_id: 2, queue_name: "Sales", is_signed_in: true },
  ];
  membersBackend.members = [makeMember(1, "Mary Ann Lee", { role: "MEMBER_ADMIN" }), makeMember(2, "Theo Park")];
  companiesBackend.companies = [makeCompany(1, { name: "Acme" }), makeCompany(2, { name: "Globex" })];
  surveysBackend.templates = [makeSurveyTemplate(1, { name: "Post-Ticket Satisfaction", slug: "post-ticket" })];
  hudBackend.presence = { "ann@example.test": makePresence("Ann Lee", "Available") };
  voiceBackend.groups = [makeCallGroup(1)];
}

/** Axe's default rule set over the whole page, minus the kept rules, as rule and offending elements. */
async function violations(): Promise<Violation[]> {
  // Evaluated rather than added as a script element: the page's content security policy refuses inline scripts.
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(AXE_SOURCE);
  const found = await page.evaluate(async () => {
    const { axe } = window as unknown as {
      axe: { run: (context: Document) => Promise<{ violations: { id: string; nodes: { target: unknown[] }[] }[] }> };
    };
    return (await axe.run(document)).violations.map(({ id, nodes }) => ({ rule: id, nodes: nodes.map((node) => String(node.target)) }));
  });
  return found.filter((violation) => !KEPT_EVERYWHERE.includes(violation.rule));
}

async function open({ path, signedIn, ready }: AuditedPage) {
  await page.evaluate(
    (user) => (user ? localStorage.setItem("user", user) : localStorage.removeItem("user")),
    signedIn ? JSON.stringify(fakeBackend.me) : null,
  );
  await page.emulateMedia({ colorScheme: "light" });
  await page.goto(suite.url(path));
  if (signedIn) {
    await page.getByTestId("dashboard-layout").waitFor();
    await page.getByTestId("splash").waitFor({ state: "detached" });
  }
  await ready(page);
  // Rows and bubbles fade in; colours are measured once they have.
  await page.waitForTimeout(600);
}

beforeAll(async () => {
  realtime = attachFakeRealtime(suite.server.server);
  fillBackend();
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
  await page.setViewportSize({ width: 1440, height: 900 });
});

afterAll(async () => {
  await realtime?.close();
});

describe("accessibility checker", () => {
  it.each(PAGES)("finds nothing on the $name page in the light and dark themes", async (audited) => {
    await open(audited);
    expect(await violations()).toEqual([]);
    await page.emulateMedia({ colorScheme: "dark" });
    await page.locator("html.dark").waitFor({ state: "attached" });
    expect(await violations()).toEqual([]);
  });
});
