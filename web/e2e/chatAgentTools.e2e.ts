import { join } from "node:path";
import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { chatBackend, makeChat, makeMessage } from "@/testing/fakeBackend/chat";
import { chatQueuesBackend } from "@/testing/fakeBackend/chatQueues";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeUser } from "@/testing/fakeBackend/users";
import { ARTIFACTS, type FakeRealtime, toastWith, until, useChatPages } from "./chatHelpers";

const chatPages = useChatPages(() => {
  fakeBackend.me = makeUser("MEMBER", ["support_chat_view"]);
});
const { url } = chatPages;
let page: Page;
let realtime: FakeRealtime;
beforeEach(() => {
  page = chatPages.page;
  realtime = chatPages.realtime;
});

const agent = () => ({ uuid: fakeBackend.me.uuid, name: "Avery Stone", email: fakeBackend.me.email });
const requested = (method: string, path: string) =>
  fakeBackend.requests.some((request) => request.method === method && request.path === path);

async function open(path: string) {
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(url(path));
  await until(() => realtime.openClients > 0, "the realtime connection");
}

describe("agent tools", () => {
  it("answers from an invitation notice, and Decline or the chat closing dismisses the notices", async () => {
    chatBackend.chats = [makeChat(9, { client: { name: "Dana Lee", email: "", type: "guest" } }), makeChat(10)];
    chatBackend.queuePositions[9] = 0;
    await open("/dashboard/chat");
    await page.getByTestId("chat-row").first().waitFor();
    realtime.push({ type: "chat_available", chat_id: 9, client: { name: "Dana Lee", email: "", type: "guest" } });
    const notice = toastWith(page, "New Chat Invitation");
    await notice.getByText("Dana Lee (Guest) is requesting support. Click to join this conversation.").waitFor();
    await notice.getByRole("button", { name: "Answer" }).click();
    await until(() => requested("PATCH", "/chats/9/answer"), "the answer");
    await page.waitForURL((current) => current.searchParams.get("chatId") === "9");
    await notice.waitFor({ state: "detached" });

    realtime.push({ type: "chat_available", chat_id: 10, client: { name: "Client 10", email: "c10@example.test", type: "user" } });
    await toastWith(page, "Client 10 is requesting support").waitFor();
    realtime.push({
      type: "participant_invited",
      chat_id: 10,
      invited_by: "Sam Ortiz",
      client: { name: "Client 10" },
      new_participant: agent(),
    });
    const invitation = toastWith(page, "Sam Ortiz has invited you to join a chat with Client 10");
    await invitation.waitFor();
    await invitation.getByRole("button", { name: "Decline" }).click();
    await invitation.waitFor({ state: "detached" });
    await toastWith(page, "Client 10 is requesting support").waitFor({ state: "detached" });

    realtime.push({ type: "chat_available", chat_id: 10, client: { name: "Client 10", email: "c10@example.test", type: "user" } });
    await toastWith(page, "Client 10 is requesting support").waitFor();
    realtime.push({ type: "chat_closed", chat_id: 10, closed_by: { uuid: "system" } });
    await toastWith(page, "Client 10 is requesting support").waitFor({ state: "detached" });
  });

  it("gives the agent the composer as soon as they answer, with the realtime channel down", async () => {
    chatBackend.chats = [makeChat(9, { client: { name: "Dana Lee", email: "dana@example.test", type: "user" } })];
    chatBackend.queuePositions[9] = 0;
    // The channel goes down while the answer is on its way, so no "chat_answered" and no reload follow it.
    await page.route("**/api/chats/9/answer", async (route) => {
      realtime.setDown(true);
      await route.continue();
    });
    await open("/dashboard/chat?chatId=9&tab=all");
    await page.getByRole("button", { name: "Answer Chat" }).click();
    const box = page.getByRole("textbox", { name: "Message" });
    await box.waitFor({ timeout: 2000 });
    await page.getByRole("button", { name: "Transfer" }).waitFor();
    await page.getByRole("button", { name: "End Chat" }).waitFor();
    await page.waitForFunction(() => document.activeElement?.getAttribute("aria-label") === "Message", undefined, { timeout: 2000 });
    expect(realtime.openClients).toBe(0);
    expect(fakeBackend.requests.filter((request) => request.path === "/chats/9" && request.method === "GET")).toHaveLength(1);
  });

  it("signs in to one of several chat queues from the control above the list", async () => {
    chatQueuesBackend.myStatus = [
      { queue_id: 1, queue_name: "Support", is_signed_in: true },
      { queue_id: 2, queue_name: "Sales", is_signed_in: false },
      { queue_id: 3, queue_name: "Billing", is_signed_in: false },
    ];
    await open("/dashboard/chat");
    await page.getByRole("button", { name: "1 of 3 Queues" }).click();
    const menu = page.getByRole("dialog", { name: "Chat Queues" });
    await menu.getByRole("button", { name: "Sales" }).click();
    await toastWith(page, "Signed in to Sales").waitFor();
    await page.getByRole("button", { name: "2 of 3 Queues" }).waitFor();
    expect(requested("POST", "/chat-queue/queues/2/sign-in")).toBe(true);
    await until(() => fakeBackend.requests.filter((request) => request.path === "/chat-queue/agents").length === 2, "the agents reload");
  });

  it("fills the box from the template picker and closes it with Backspace in an empty search", async () => {
    chatBackend.chats = [makeChat(1, { member: agent(), is_answered: true })];
    chatBackend.templates = [
      { id: 1, shortcut: "hello", message: "Hello! How can I help you today?", is_public: true },
      { id: 2, shortcut: "bye", message: "Thanks for chatting.", is_public: false },
    ];
    await open("/dashboard/chat?chatId=1");
    const box = page.getByRole("textbox", { name: "Message" });
    await box.fill("!");
    const search = page.getByPlaceholder("Search templates...");
    await search.waitFor();
    await page.getByRole("option", { name: /!bye/ }).waitFor();
    await search.press("ArrowDown");
    await search.press("ArrowDown");
    await search.press("Enter");
    await search.waitFor({ state: "detached" });
    expect(await box.inputValue()).toBe("Hello! How can I help you today?");

    await box.fill("!");
    await search.waitFor();
    await search.press("Backspace");
    await search.waitFor({ state: "detached" });
    expect(await box.inputValue()).toBe("");
    expect(sent("typing_start")).toHaveLength(1);
  });

  it("ends a chat the back end deletes", async () => {
    chatBackend.chats = [makeChat(1, { member: agent(), is_answered: true }), makeChat(2)];
    chatBackend.closeStatus = "deleted";
    await open("/dashboard/chat?chatId=1");
    await page.getByRole("button", { name: "End Chat" }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: "End Chat" }).click();
    await toastWith(page, "This chat has been successfully closed").waitFor();
    await page.getByText("Select a conversation to start chatting").waitFor();
    expect(await page.getByTestId("chat-row").count()).toBe(1);
    expect(new URL(page.url()).search).toBe("");
    expect(requested("PATCH", "/chats/1/close")).toBe(true);
  });

  it("warns about an unverified guest and sends the verification e-mail", async () => {
    chatBackend.chats = [
      makeChat(4, {
        member: agent(),
        is_answered: true,
        client: { name: "Guest User", email: "visitor@example.test", type: "guest" },
        client_verified: false,
        verification_allowed: true,
      }),
    ];
    await open("/dashboard/chat?chatId=4");
    await page
      .getByTestId("unverified-banner")
      .getByText("This user is unverified and may not be who they claim to be.", { exact: false })
      .waitFor();
    await page.getByRole("button", { name: "Verify Email" }).click();
    await toastWith(page, "Verification email sent").waitFor();
    await page.getByRole("button", { name: "Resend" }).waitFor();
    realtime.push({ type: "guest_verified", chat_id: 4, verified_at: new Date().toISOString() });
    await toastWith(page, "Guest email verified").waitFor();
    await page.getByTestId("unverified-banner").waitFor({ state: "detached" });
  });

  it("shows a refused template's reason as text", async () => {
    chatBackend.chats = [makeChat(1, { member: agent(), is_answered: true })];
    chatBackend.templateFailure = { status: 400, body: { detail: "A template with this shortcut already exists" } };
    await open("/dashboard/chat?chatId=1");
    await page.getByRole("button", { name: "Templates" }).click();
    await page.getByRole("button", { name: "New Template" }).click();
    const form = page.getByRole("dialog", { name: "Create New Template" });
    await form.getByLabel("Shortcut").fill("hello");
    await form.getByLabel("Message").fill("Hi there");
    await form.getByRole("button", { name: "Create" }).click();
    await toastWith(page, "A template with this shortcut already exists").waitFor();
    expect(fakeBackend.bodies.find((entry) => entry.path === "/chat-templates/create")?.body).toEqual({
      shortcut: "hello",
      message: "Hi there",
      is_public: false,
    });
  });

  it("draws the console at 1440 × 900", async () => {
    await page.setViewportSize({ width: 1440, height: 900 });
    const yesterday = new Date(Date.now() - 86_400_000);
    const client = { name: "Dana Lee", email: "dana.lee@northwind.test", uuid: "client-dana", type: "user", company: "Northwind" };
    chatBackend.chats = [
      makeChat(1, {
        client,
        member: agent(),
        is_answered: true,
        unread_count: 2,
        queue: { id: 1, name: "Support" },
        client_ip_address: "203.0.113.7",
        client_location: "Seattle, US",
        tags: {
          user_tags: [{ name: "Sam Ortiz", uuid: "sam" }],
          ticket_tags: [{ id: 4821, summary: "Printer", link: "https://psa.example.test/4821" }],
          device_tags: [],
        },
        client_tickets: [{ id: 4821, summary: "Printer on floor 3 jams", status: "In Progress", link: "https://psa.example.test/4821" }],
      }),
      makeChat(2, { client: { name: "Guest User", email: "", type: "guest" }, client_verified: false, queue: { id: 2, name: "Sales" } }),
      makeChat(3, { member: { uuid: "sam", name: "Sam Ortiz" }, is_answered: true }),
      makeChat(5, { is_closed: true, is_answered: true }),
    ];
    chatBackend.messages[1] = [
      makeMessage(1, "Hi, the printer on floor 3 keeps jamming.", client, yesterday),
      makeMessage(2, "Sorry to hear that! Is it the one by the kitchen?", agent(), new Date(yesterday.getTime() + 60_000)),
      makeMessage(3, "Yes. Here is a photo: https://files.example.test/printer-jam-photo-2026-12-17.jpg", client),
    ];
    chatQueuesBackend.myStatus = [
      { queue_id: 1, queue_name: "Support", is_signed_in: true },
      { queue_id: 2, queue_name: "Sales", is_signed_in: false },
    ];
    chatQueuesBackend.agents = [
      {
        uuid: fakeBackend.me.uuid!,
        name: "Avery Stone",
        email: fakeBackend.me.email,
        status: "online",
        queues: [{ id: 1, name: "Support", is_signed_in: true }],
      },
      { uuid: "sam", name: "Sam Ortiz", email: "sam@example.test", status: "offline", queues: [] },
    ];
    await open("/dashboard/chat?chatId=1");
    await page.getByTestId("message-bubble").nth(2).waitFor();
    realtime.push({ type: "typing_start", chat_id: 1, user: { uuid: "client-dana", name: "Dana Lee", email: client.email } });
    await page.getByText("Dana is typing...").waitFor();
    await page.getByTestId("chat-client-panel").waitFor();
    await page.getByTestId("splash").waitFor({ state: "detached" });
    expect(await page.getByRole("separator").filter({ hasText: /\d{4}/ }).count()).toBe(2);
    await page.waitForTimeout(600);
    await page.screenshot({ path: join(ARTIFACTS, "chat-console.png") });
  });
});

const sent = (type: string) => realtime.received.filter((frame) => (frame as { type?: string }).type === type);
