import type { Page } from "playwright-core";
import {
  chatBackend,
  makeChat,
  makeMessage,
} from "../../web/src/testing/fakeBackend/chat";
import { fakeBackend } from "../../web/src/testing/fakeBackend/state";
import { makeUser } from "../../web/src/testing/fakeBackend/users";
import { resetProbes } from "./probes";
import { median } from "./report";

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

const LINES = [
  "Hello, my laptop will not connect to the VPN since this morning.",
  "Could you open https://status.example.com/incidents/2231 and check whether it is listed?",
  "Sure, one moment please.\nI am looking at it now.",
  "The error says ERR_TUNNEL_CONNECTION_FAILED_WITH_A_VERY_LONG_IDENTIFIER_0x80004005",
  "Thanks, that worked. See www.example.org for the form.",
];

/** A staff member who owns the chats, so the composer shows. */
function signInOwner() {
  const owner = makeUser("MEMBER", ["support_chat_view"]);
  fakeBackend.me = owner;
  return owner;
}

/** `count` messages over several days, client and agent taking turns in runs, with links and long words. */
function conversation(count: number, owner: { uuid?: string; email?: string }) {
  const client = {
    name: "Robin Client",
    email: "client1@example.test",
    uuid: "client-1",
    type: "user",
  };
  const agent = {
    name: "Avery Stone",
    email: owner.email,
    uuid: owner.uuid,
    type: "member",
  };
  const start = Date.now() - count * 60_000;
  return Array.from({ length: count }, (_, index) =>
    makeMessage(
      index + 1,
      index === count - 1
        ? `Last message ${count}`
        : `${LINES[index % LINES.length]} (${index})`,
      Math.floor(index / 3) % 2 ? agent : client,
      new Date(start + index * 60_000),
    ),
  );
}

export interface ChatFigures {
  open: number | null;
  key: number | null;
}

/** Opens a chat of `messages` messages from the list, then types five characters into its composer. */
export async function runChat(
  page: Page,
  url: (path: string) => string,
  messages: number,
): Promise<ChatFigures> {
  const owner = signInOwner();
  chatBackend.chats = [
    makeChat(1, {
      member: { uuid: owner.uuid, name: "Avery Stone", email: owner.email },
      is_answered: true,
    }),
  ];
  chatBackend.messages = { 1: conversation(messages, owner) };
  await page.evaluate(
    (user) => localStorage.setItem("user", user),
    JSON.stringify(fakeBackend.me),
  );
  await page.goto(url("/dashboard/chat"));
  await page.getByTestId("chat-row").first().waitFor({ timeout: 60_000 });
  await pause(500);
  await resetProbes(page);
  const marker = `Last message ${messages}`;
  await page.evaluate((text) => {
    window.__bench.watch = () => {
      const bubbles = document.querySelectorAll(
        '[data-testid="message-bubble"]',
      );
      return bubbles[bubbles.length - 1]?.textContent === text ? "shown" : "";
    };
  }, marker);
  await page.getByTestId("chat-row").first().click();
  await page.getByText(marker).waitFor({ timeout: 60_000 });
  await pause(300);
  const open = await page.evaluate(() => {
    const shown = window.__bench.seen.find((entry) => entry.value === "shown");
    window.__bench.watch = null;
    return shown ? shown.at - window.__bench.clickAt : null;
  });
  const box = page.getByPlaceholder("Type your message here...");
  await box.click();
  await pause(300);
  await resetProbes(page);
  for (const key of "hello") {
    await page.keyboard.press(key);
    await pause(200);
  }
  await pause(300);
  const keys = await page.evaluate(() => window.__bench.keys);
  return { open, key: median(keys) };
}

/** Loads a list of `rows` chats and selects five of them one after another: click to the painted selection. */
export async function runChatList(
  page: Page,
  url: (path: string) => string,
  rows: number,
): Promise<number | null> {
  const owner = signInOwner();
  chatBackend.chats = Array.from({ length: rows }, (_, index) =>
    makeChat(index + 1, {
      member: { uuid: owner.uuid, name: "Avery Stone", email: owner.email },
      is_answered: true,
    }),
  );
  chatBackend.messages = Object.fromEntries(
    chatBackend.chats.map((chat) => [chat.id, conversation(4, owner)]),
  );
  await page.evaluate(
    (user) => localStorage.setItem("user", user),
    JSON.stringify(fakeBackend.me),
  );
  await page.goto(url("/dashboard/chat"));
  await page
    .getByTestId("chat-row")
    .nth(rows - 1)
    .waitFor({ state: "attached", timeout: 60_000 });
  await pause(1200);
  const times: number[] = [];
  for (const index of [3, 7, 11, 5, 9]) {
    await resetProbes(page);
    await page.evaluate((row) => {
      window.__bench.watch = () =>
        document
          .querySelectorAll('[data-testid="chat-row"]')
          [row]?.getAttribute("aria-current") === "true"
          ? "selected"
          : "";
    }, index);
    await page.getByTestId("chat-row").nth(index).click();
    await page
      .locator('[data-testid="chat-row"][aria-current="true"]')
      .getByText(`Client ${index + 1}`, { exact: true })
      .waitFor();
    await pause(400);
    const took = await page.evaluate(() => {
      const shown = window.__bench.seen.find(
        (entry) => entry.value === "selected",
      );
      window.__bench.watch = null;
      return shown ? shown.at - window.__bench.clickAt : null;
    });
    if (took !== null) times.push(took);
  }
  return median(times);
}
