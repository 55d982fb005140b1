import { join } from "node:path";
import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { chatBackend, makeChat, makeMessage } from "@/testing/fakeBackend/chat";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeUser } from "@/testing/fakeBackend/users";
import { ARTIFACTS, type FakeRealtime, openChatService, sent, toastWith, until, useChatPages } from "./chatHelpers";

const chatPages = useChatPages();
const { url } = chatPages;
let page: Page;
let realtime: FakeRealtime;
beforeEach(() => {
  page = chatPages.page;
  realtime = chatPages.realtime;
});

async function openAs(role: string, path: string) {
  if (fakeBackend.me.role !== role)
    fakeBackend.me = makeUser(role, role.startsWith("CLIENT") ? ["support_create_ticket"] : ["support_chat_view"]);
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(url(path));
  await until(() => realtime.openClients > 0, "the realtime connection");
}

/** The signed-in agent owns every chat of the list (set before signing in: `me` changes then). */
function ownChats() {
  const owner = makeUser("MEMBER", ["support_chat_view"]);
  fakeBackend.me = owner;
  chatBackend.chats.forEach((chat) => (chat.member = { uuid: owner.uuid, name: "Avery Stone", email: owner.email }));
}

const rows = () => page.getByTestId("chat-row");
const selectedRow = () => page.locator('[data-testid="chat-row"][aria-current="true"]');
const search = () => Object.fromEntries(new URL(page.url()).searchParams);
const listRequests = (path: string) => fakeBackend.requests.filter((request) => request.method === "GET" && request.path === path);

describe("staff console", () => {
  it("selects nothing at first, selects the first chat on a tab change, appends pages and joins a chat 1 s after selecting it", async () => {
    chatBackend.chats = Array.from({ length: 45 }, (_, index) => makeChat(index + 1));
    await openAs("MEMBER", "/dashboard/chat");
    await rows().nth(19).waitFor();
    expect(await selectedRow().count()).toBe(0);
    expect(search()).toEqual({});

    chatBackend.chats[6]!.member = { uuid: fakeBackend.me.uuid, name: "Avery Stone" };
    await page.getByRole("tab", { name: "My Chats" }).click();
    await page.waitForURL((current) => current.searchParams.get("tab") === "my");
    expect(search()).toEqual({ chatId: "7", tab: "my" });
    await page.getByRole("tab", { name: "All Chats" }).click();
    await page.waitForURL((current) => current.searchParams.get("tab") === "all");
    expect(search()).toEqual({ chatId: "1", tab: "all" });

    const list = page.getByTestId("chat-list");
    for (const count of [40, 45]) {
      await list.evaluate((element) => element.scrollTo({ top: element.scrollHeight }));
      await rows()
        .nth(count - 1)
        .waitFor();
    }
    await list.evaluate((element) => element.scrollTo({ top: element.scrollHeight }));
    const pages = listRequests("/chats").map((request) => request.path);
    expect(pages).toHaveLength(3 + 1); // the start, "All Chats" again, pages 2 and 3
    expect(await selectedRow().textContent()).toContain("Client 1");
    expect(search().chatId).toBe("1");

    await until(() => sent(realtime, "join_chat").some((frame) => frame.chat_id === 1), "join_chat 1");
    // Taken before the click: under load the click can return well after the page acted on it.
    const clicked = Date.now();
    await rows().nth(4).click();
    await until(() => sent(realtime, "leave_chat").some((frame) => frame.chat_id === 1), "leave_chat 1");
    await until(() => sent(realtime, "join_chat").some((frame) => frame.chat_id === 5), "join_chat 5");
    expect(Date.now() - clicked).toBeGreaterThanOrEqual(900);
    expect(search()).toEqual({ chatId: "5" });
  });

  it("ends an optimistic message, its realtime echo and the late HTTP reply as one bubble", async () => {
    chatBackend.chats = [makeChat(1)];
    chatBackend.sendDelayMs = 1500;
    ownChats();
    await openAs("MEMBER", "/dashboard/chat?chatId=1");
    const box = page.getByRole("textbox", { name: "Message" });
    await box.fill("Hello there");
    await until(() => sent(realtime, "typing_start").length === 1, "typing_start");
    expect(sent(realtime, "typing_start")[0]).toEqual({
      type: "typing_start",
      chat_id: 1,
      user_name: "Avery S.",
      user_email: fakeBackend.me.email,
    });
    await box.press("Enter");
    const bubbles = page.getByTestId("message-bubble").filter({ hasText: "Hello there" });
    await bubbles.first().waitFor();
    await until(() => sent(realtime, "typing_stop").length === 1, "typing_stop");

    await until(() => fakeBackend.bodies.some((entry) => entry.path === "/chats/1/messages"), "the POST");
    const body = fakeBackend.bodies.find((entry) => entry.path === "/chats/1/messages")!.body as Record<string, unknown>;
    expect(body).toMatchObject({ content: "Hello there", message_type: "user", client_message_id: expect.stringMatching(/^temp-\d+$/) });
    const stored = chatBackend.messages[1]!.at(-1)!;
    realtime.push({
      type: "new_message",
      chat_id: 1,
      message: { ...stored, timestamp: new Date().toISOString(), client_message_id: body.client_message_id },
    });
    await until(() => fakeBackend.requests.some((request) => request.path === "/chats/mark-as-read/1"), "mark as read");
    await page.waitForTimeout(1800); // the HTTP reply lands
    expect(await bubbles.count()).toBe(1);
    expect(await page.getByTestId("message-bubble").count()).toBe(1);
  });

  it("keeps a typed message per chat across switching chats, until it is sent", async () => {
    chatBackend.chats = [makeChat(1), makeChat(2)];
    ownChats();
    await openAs("MEMBER", "/dashboard/chat?chatId=1");
    const box = page.getByRole("textbox", { name: "Message" });
    await box.fill("Let me check the logs");
    await rows().filter({ hasText: "Client 2" }).click();
    await page.waitForURL((current) => current.searchParams.get("chatId") === "2");
    expect(await box.inputValue()).toBe("");
    await box.fill("Hi Client 2");
    await rows().filter({ hasText: "Client 1" }).click();
    await page.waitForURL((current) => current.searchParams.get("chatId") === "1");
    expect(await box.inputValue()).toBe("Let me check the logs");

    await box.press("Enter");
    await page.getByTestId("message-bubble").filter({ hasText: "Let me check the logs" }).waitFor();
    expect(await box.inputValue()).toBe("");
    await rows().filter({ hasText: "Client 2" }).click();
    await page.waitForURL((current) => current.searchParams.get("chatId") === "2");
    expect(await box.inputValue()).toBe("Hi Client 2");
    await rows().filter({ hasText: "Client 1" }).click();
    await page.waitForURL((current) => current.searchParams.get("chatId") === "1");
    expect(await box.inputValue()).toBe("");
  });

  it("refuses to send while disconnected and says why", async () => {
    chatBackend.chats = [makeChat(1)];
    ownChats();
    await openAs("MEMBER", "/dashboard/chat?chatId=1");
    await page.getByTestId("message-timeline").waitFor();
    realtime.dropAll();
    await page.waitForTimeout(200);
    await page.getByRole("textbox", { name: "Message" }).fill("Are you there?");
    await page.getByRole("textbox", { name: "Message" }).press("Enter");
    await toastWith(page, "Cannot send message")
      .getByText("You are currently disconnected. Please wait for the connection to be reestablished.")
      .waitFor();
    expect(fakeBackend.requests.some((request) => request.method === "POST" && request.path === "/chats/1/messages")).toBe(false);
    expect(await page.getByRole("textbox", { name: "Message" }).inputValue()).toBe("Are you there?");
  });

  it("shows who is typing in the open chat", async () => {
    chatBackend.chats = [makeChat(1), makeChat(2)];
    chatBackend.messages[1] = [
      makeMessage(1, "Hi, my printer is on fire", { name: "Client 1", email: "client1@example.test", uuid: "client-1" }),
    ];
    await openAs("MEMBER", "/dashboard/chat?chatId=1");
    await page.getByTestId("message-bubble").first().waitFor();
    const typing = (uuid: string, name: string, chatId = 1) =>
      realtime.push({ type: "typing_start", chat_id: chatId, user: { uuid, name, email: `${uuid}@x.test` } });
    typing("dana", "Dana Lee");
    await page.getByText("Dana is typing...").waitFor();
    typing("sam", "Sam Ortiz");
    typing("kim", "Kim Park");
    typing("lee", "Lee Wu", 2);
    await page.getByText("Dana and 2 others are typing...").waitFor();
    realtime.push({ type: "typing_stop", chat_id: 1, user: { uuid: "kim" } });
    await page.getByText("Dana and Sam are typing...").waitFor();
  });
});

describe("narrow window", () => {
  it("shows either the list or the conversation and selects nothing by itself", async () => {
    await page.setViewportSize({ width: 650, height: 800 });
    chatBackend.chats = [makeChat(1), makeChat(2)];
    ownChats();
    await openAs("MEMBER", "/dashboard/chat");
    await page.getByRole("tab", { name: "All Chats" }).click();
    await page.waitForURL((current) => current.searchParams.get("tab") === "all");
    expect(search()).toEqual({ tab: "all" });
    await rows().nth(1).click();
    await page.getByRole("textbox", { name: "Message" }).waitFor();
    expect(await rows().count()).toBe(0);
    await page.getByRole("button", { name: "Back to List" }).click();
    await rows().nth(1).waitFor();
    expect(await page.getByRole("textbox", { name: "Message" }).count()).toBe(0);
  });
});

describe("pop-out window", () => {
  it("shows the chat without the dashboard frame and keeps the address in the window", async () => {
    chatBackend.chats = [makeChat(1), makeChat(2)];
    ownChats();
    chatBackend.messages[1] = [makeMessage(1, "Hello from the pop-out", { name: "Client 1", email: "client1@example.test" })];
    await openAs("MEMBER", "/chat-popup?chatId=1");
    await page.getByTestId("message-bubble").filter({ hasText: "Hello from the pop-out" }).waitFor();
    expect(await page.getByTestId("sidebar").count()).toBe(0);
    await rows().nth(1).click();
    await page.waitForURL((current) => current.pathname === "/chat-popup" && current.searchParams.get("chatId") === "2");
  });
});

describe("customer view", () => {
  it("asks about open chats before starting another and starts one when there is none", async () => {
    await openAs("CLIENT", "/dashboard/chat");
    const me = fakeBackend.me;
    chatBackend.chats = [];
    await openChatService(page, realtime);
    await page.getByText("Need help? Start a chat with us!").waitFor();
    await page.getByRole("button", { name: "Chat with us" }).last().click();
    await toastWith(page, "New chat created").waitFor();
    expect(fakeBackend.requests.filter((request) => request.method === "POST" && request.path === "/chats/new")).toHaveLength(1);
    await page.getByText("Connecting you with support").waitFor();
    expect(search().chatId).toBe(String(chatBackend.chats[0]!.id));
    expect(me.uuid).toBe(chatBackend.chats[0]!.client?.uuid);

    await page.getByRole("button", { name: "Chat with us" }).first().click();
    const dialog = page.getByRole("dialog");
    await dialog.getByText("You have existing open chats.", { exact: false }).waitFor();
    await dialog.getByRole("button", { name: "Close Existing & Create New" }).click();
    await toastWith(page, "New chat created").nth(0).waitFor();
    await until(() => chatBackend.chats.length === 2, "the second chat");
    expect(chatBackend.chats[1]!.is_closed).toBe(true);
    expect(fakeBackend.requests.filter((request) => request.method === "PATCH" && request.path.endsWith("/close"))).toHaveLength(1);
  });

  it("waits in the queue with its position and shows the closed notice", async () => {
    fakeBackend.me = makeUser("CLIENT", ["support_create_ticket"]);
    chatBackend.chats = [makeChat(3, { client: { name: "Me", email: fakeBackend.me.email, uuid: fakeBackend.me.uuid, type: "user" } })];
    chatBackend.queuePositions[3] = 0;
    await openAs("CLIENT", "/dashboard/chat?chatId=3");
    await rows().first().waitFor();
    await page.getByText("Waiting for an agent to join").waitFor();
    await page.getByText("Please stay on this page. A support agent will be with you shortly.").waitFor();
    await page.getByText("You're next in line!").waitFor();
    realtime.push({ type: "queue_position_update", chat_id: 3, queue_position: 2 });
    await page.getByTestId("queue-position").filter({ hasText: "There are 2 chats ahead of you" }).waitFor();
    realtime.push({ type: "queue_position_update", chat_id: 3, queue_position: 1 });
    await page.getByTestId("queue-position").filter({ hasText: "There is 1 chat ahead of you" }).waitFor();
    await page.getByTestId("splash").waitFor({ state: "detached" });
    await page.screenshot({ path: join(ARTIFACTS, "chat-customer-waiting.png") });

    await openChatService(page, realtime);
    realtime.push({ type: "chat_closed", chat_id: 3, closed_by: { uuid: "agent-1", name: "Sam Ortiz" } });
    await page.getByText("This chat was closed by Sam Ortiz").waitFor();
    await page.getByTestId("system-message").filter({ hasText: "Sam Ortiz closed the chat" }).waitFor();
    expect(await page.getByRole("textbox", { name: "Message" }).count()).toBe(0);
    await page.getByRole("button", { name: "Chat with us" }).last().waitFor();
  });
});
