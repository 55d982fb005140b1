import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { supportBackend } from "@/testing/fakeBackend/support";
import { ticketsBackend } from "@/testing/fakeBackend/tickets";
import { useBrowserSuite } from "./browserSuite";
import { openOfficeWithChat } from "./officeHours";
import { attachFakeRealtime } from "./fakeRealtime";
import { until } from "./until";

const suite = useBrowserSuite();
const { url } = suite;
let page: Page;
let realtime: ReturnType<typeof attachFakeRealtime>;

const GUIDE_CHUNKS = [
  'data: {"partial":{"type":"summary","content":"Printer on floor two"}}\ndata: {"partial":{"type":"summary","con',
  'tent":"keeps jamming"}}\n',
  'data: {"partial":{"type":"classification","field":"type","content":"Hardware"}}\ndata: not json\n',
  'data: {"partial":{"type":"sla","impact":"Medium","workflow":"Department","priority":"Standard"}}\ndata: [DONE]\ndata: {"partial":{"type":"summary","content":"ignored"}}\n',
];

const bodiesOf = (path: string) => fakeBackend.bodies.filter((entry) => entry.path === path).map((entry) => entry.body);
const toast = (text: string) => page.locator("[data-sonner-toast]").filter({ hasText: text }).first();

/** Signs in, describes the problem and lets the guide prepare the ticket. */
async function prepareTicket() {
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(url("/dashboard/support"));
  await page.getByPlaceholder("Describe your issue...").fill("The printer on the second floor jams on every job.");
  await page.getByRole("button", { name: "Continue" }).click();
  await page.getByText("Details ready - not submitted yet").waitFor();
}

beforeAll(() => {
  realtime = attachFakeRealtime(suite.server.server);
});

afterAll(async () => {
  await realtime?.close();
});

beforeEach(async () => {
  resetFakeBackend();
  realtime.dropAll();
  realtime.connections.length = 0;
  supportBackend.guideChunks = GUIDE_CHUNKS;
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
  await page.setViewportSize({ width: 1440, height: 900 });
});

afterEach(async () => {
  await page?.close();
});

describe("support page", () => {
  it("fills the summary and the scope chip from the guide stream", async () => {
    await prepareTicket();
    expect(await page.getByLabel("Summary").inputValue()).toBe("Printer on floor two keeps jamming");
    expect(await page.getByTestId("scope-chip").innerText()).toBe("Dept/Group");
    expect(bodiesOf("/support/guide")).toEqual([{ description: "The printer on the second floor jams on every job." }]);
  });

  it("sends a plain request with the guide's classification and opens Ticket Submitted", async () => {
    await prepareTicket();
    await page.getByRole("button", { name: "Send Request" }).click();
    await page.getByRole("heading", { name: "Ticket Submitted" }).waitFor();
    expect(bodiesOf("/tickets")).toEqual([
      {
        data: {
          summary: "Printer on floor two keeps jamming",
          description: "The printer on the second floor jams on every job.",
          type: "Hardware",
          subtype: "General",
          item: "Other",
          sla_policy: { impact: "Medium", workflow: "Department" },
          priority: { name: "Standard" },
        },
      },
    ]);
    await page.getByRole("button", { name: "View Ticket" }).click();
    await page.waitForURL(
      (current) => current.pathname === "/dashboard/inbox/my-tickets" && current.searchParams.get("ticketId") === "5000",
    );
  });

  it("requests a callback and the header tracker follows polls and callbackEnded", async () => {
    await openOfficeWithChat(page);
    await page.clock.install();
    await prepareTicket();
    await page.getByRole("button", { name: "Call Me Now" }).click();
    const dialog = page.getByRole("dialog");
    await dialog.getByText("(Call Me) Printer on floor two keeps jamming").waitFor();
    await dialog.getByLabel("Phone Number").fill("555123456789");
    expect(await dialog.getByLabel("Phone Number").inputValue()).toBe("(555) 123-4567");
    await dialog.getByRole("button", { name: "Submit & Request Call" }).click();
    await toast("Callback requested. We'll call you soon!").waitFor();
    await page.getByRole("heading", { name: "Ticket Submitted" }).waitFor();
    expect(bodiesOf("/tickets/5000/callback")).toEqual([
      {
        phone_number: "5551234567",
        ticket_id: 5000,
        ticket_summary: "(Call Me) Printer on floor two keeps jamming",
        on_behalf_of_other: false,
      },
    ]);
    await page.keyboard.press("Escape");

    const tracker = page.getByTestId("active-call-me");
    await tracker.filter({ hasText: "1 active call me" }).waitFor();
    ticketsBackend.callbacks["callback-1"] = { exists: true, state: "disconnected" };
    await page.clock.runFor(10_000);
    await tracker.filter({ hasText: "1 active call me (1 disconnected)" }).waitFor();

    await until(() => realtime.openClients > 0, "the realtime connection");
    realtime.push({ type: "callback_ended", call_id: "1" });
    await tracker.waitFor({ state: "detached" });
    expect(await page.evaluate(() => localStorage.getItem("activeCallbacks"))).toBe("[]");
  });

  it("starts a chat that meets open chats with the open-chats dialog", async () => {
    await openOfficeWithChat(page);
    supportBackend.chatReplies = [{ success: false, open_chats: [{ id: 3 }] }];
    await prepareTicket();
    await page.getByRole("button", { name: "Live Chat" }).click();
    await toast("Ticket created successfully!").waitFor();
    await page.getByRole("heading", { name: "Ticket #5000 Created!" }).waitFor();
    await page.getByText("You have 1 open chat. Close them to start a new chat about this ticket.").waitFor();
    expect((bodiesOf("/tickets")[0] as { data: { summary: string } }).data.summary).toBe("(Chat) Printer on floor two keeps jamming");
    expect(bodiesOf("/chats/new")).toEqual([{ ticket_id: 5000 }]);
  });

  it.each([
    [
      "an https page elsewhere opens in the sandboxed frame",
      "https://schedule.example.test/book/1",
      "Ticket created. Opening scheduling...",
      true,
    ],
    ["a page of the app's own origin is refused", "SELF", "Failed to create scheduling request", false],
  ])("schedules: %s", async (_name, address, message, framed) => {
    supportBackend.schedulingReply = { success: true, scheduling_url: address === "SELF" ? url("/dashboard/support") : address };
    await prepareTicket();
    await page.getByRole("button", { name: "Schedule a Call" }).click();
    await toast(message).waitFor();
    if (framed) {
      const frame = page.getByRole("dialog").locator("iframe");
      await frame.waitFor();
      expect(await frame.getAttribute("sandbox")).toBe(
        "allow-same-origin allow-scripts allow-forms allow-popups allow-popups-to-escape-sandbox",
      );
      expect(await frame.getAttribute("src")).toBe(address);
      await page.getByRole("heading", { name: "TimeZest Scheduling" }).waitFor();
    } else {
      await page.getByRole("heading", { name: "Ticket Submitted" }).waitFor();
      expect(await page.locator("iframe").count()).toBe(0);
    }
  });

  it("acts for a contact: the ticket names them and View Ticket opens it in the PSA", async () => {
    supportBackend.contacts = [
      { id: 41, first_name: "Morgan", last_name: "Reyes", email: "morgan@example.test", company: "Northwind", phone_number: "5550001111" },
    ];
    await prepareTicket();
    await page.getByRole("button", { name: "Choose contact" }).click();
    await page.getByPlaceholder("Search contacts...").fill("Mor");
    await page.getByRole("button", { name: /Morgan Reyes/ }).click();
    await page.getByRole("button", { name: "Call Morgan" }).waitFor();
    await page.getByRole("button", { name: "Send Request" }).click();
    await page.getByRole("heading", { name: "Ticket Submitted" }).waitFor();
    expect((bodiesOf("/tickets")[0] as { data: { contact_id?: number } }).data.contact_id).toBe(41);
    await suite.context.route("https://psa.example.test/**", (route) => route.fulfill({ body: "PSA" }));
    const popup = page.waitForEvent("popup");
    await page.getByRole("button", { name: "View Ticket" }).click();
    const psa = await popup;
    await psa.waitForLoadState();
    expect(psa.url()).toBe("https://psa.example.test/tickets/5000");
    await psa.close();
    await suite.context.unrouteAll();
  });

  it("changes the error dialog's texts as failures repeat", async () => {
    ticketsBackend.createFailure = { status: 500, body: { detail: "The PSA is not answering" } };
    await prepareTicket();
    await page.getByRole("button", { name: "Send Request" }).click();
    await toast("The PSA is not answering").waitFor();
    const dialog = page.getByRole("dialog");
    await dialog.getByText("Oops! Something went wrong.").waitFor();
    await dialog.getByRole("button", { name: "Try Again" }).click();
    await page.getByRole("dialog").getByText("Oops! Something went wrong.").waitFor();
    await page.getByRole("dialog").getByRole("button", { name: "Try Again" }).click();
    await page.getByRole("dialog").getByText("Unable to Submit Request").waitFor();
    await page.getByRole("dialog").getByText("We've had trouble creating your ticket after multiple attempts.").waitFor();
    expect(await page.getByRole("dialog").getByRole("button", { name: "Try Again" }).count()).toBe(0);
    expect(bodiesOf("/tickets")).toHaveLength(3);
  });
});
