import { join } from "node:path";
import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { chatQueuesBackend } from "@/testing/fakeBackend/chatQueues";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { ARTIFACTS, toastWith, until, useChatPages } from "./chatHelpers";

const chatPages = useChatPages(() => {
  fakeBackend.me = makeUser("ADMIN", ALL_ADMIN_PERMISSIONS);
  chatQueuesBackend.queues = [
    { id: 1, name: "Support", description: "Everyday help", is_default: true, show_in_widget: true },
    { id: 2, name: "Sales", description: "", is_default: false, show_in_widget: false },
  ];
});
const { url } = chatPages;
let page: Page;
beforeEach(() => {
  page = chatPages.page;
});

beforeEach(async () => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
});

const bodyOf = (path: string) => fakeBackend.bodies.filter((entry) => entry.path === path).at(-1)?.body;
const requested = (method: string, path: string) =>
  fakeBackend.requests.some((request) => request.method === method && request.path === path);
const row = (name: string) => page.getByRole("row").filter({ has: page.getByRole("cell", { name, exact: true }) });

async function tooltipOf(target: ReturnType<Page["locator"]>): Promise<string> {
  await target.hover();
  const tip = page.getByRole("tooltip");
  await tip.waitFor();
  const text = (await tip.textContent()) ?? "";
  await page.keyboard.press("Escape");
  await tip.waitFor({ state: "detached" });
  return text;
}

describe("chat queue administration", () => {
  it("creates, edits and deletes queues and protects the default queue", async () => {
    await page.goto(url("/dashboard/admin/chat/queues"));
    await row("Sales").waitFor();
    expect(await row("Support").getByRole("button", { name: "Delete Queue" }).isDisabled()).toBe(true);
    expect(await tooltipOf(row("Support").getByTestId("delete-queue"))).toBe(
      "Cannot delete the default queue. Assign another queue as default first.",
    );
    expect(await tooltipOf(row("Support").getByLabel("Default queue"))).toBe("This is the default queue");
    expect(await row("Sales").getByText("—").count()).toBe(1);

    await page.getByRole("button", { name: "New Queue" }).click();
    const form = page.getByRole("dialog", { name: "Create New Queue" });
    await form.getByRole("button", { name: "Create Queue" }).click();
    await form.getByText("Queue name is required").waitFor();
    await form.getByLabel("Name *").fill("  Billing  ");
    await form.getByLabel("Description").fill(" Invoices ");
    await form.getByRole("switch", { name: "Widget" }).click();
    await form.getByRole("button", { name: "Create Queue" }).click();
    await toastWith(page, "Queue created successfully").waitFor();
    expect(bodyOf("/chat-queue/queues")).toEqual({ name: "Billing", description: "Invoices", is_default: false, show_in_widget: true });
    await row("Billing").waitFor();

    await row("Support").getByRole("button", { name: "Edit Queue" }).click();
    const edit = page.getByRole("dialog", { name: "Edit Queue" });
    expect(await edit.getByRole("switch", { name: "Default Queue" }).isDisabled()).toBe(true);
    await edit.getByText("Deselecting the default queue is not allowed. Assign another queue as default first.").waitFor();
    await edit.getByLabel("Name *").fill("Helpdesk");
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await toastWith(page, "Queue updated successfully").waitFor();
    expect(bodyOf("/chat-queue/queues/1")).toEqual({
      name: "Helpdesk",
      description: "Everyday help",
      is_default: true,
      show_in_widget: true,
    });
    await row("Helpdesk").waitFor();

    chatQueuesBackend.deleteFailure = { status: 409, body: { detail: "Queue has open chats" } };
    await row("Sales").getByRole("button", { name: "Delete Queue" }).click();
    await page.getByRole("alertdialog").getByText('This will permanently delete the queue "Sales".', { exact: false }).waitFor();
    await page.getByRole("alertdialog").getByRole("button", { name: "Delete" }).click();
    await toastWith(page, "Queue has open chats").waitFor();
    chatQueuesBackend.deleteFailure = null;
    await row("Sales").getByRole("button", { name: "Delete Queue" }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: "Delete" }).click();
    await toastWith(page, "Queue deleted successfully").waitFor();
    await row("Sales").waitFor({ state: "detached" });

    await row("Billing").getByRole("button", { name: "Set as default queue" }).click();
    await toastWith(page, '"Billing" is now the default queue').waitFor();
    await row("Billing").getByLabel("Default queue").waitFor();
    expect(await row("Helpdesk").getByRole("button", { name: "Delete Queue" }).isDisabled()).toBe(false);
    await page.screenshot({ path: join(ARTIFACTS, "chat-queues.png") });
  });

  it("adds, signs in and removes queue members", async () => {
    chatQueuesBackend.candidates = [
      { uuid: "dana", name: "Dana Lee", email: "dana@example.test" },
      { uuid: "sam", name: "Sam Ortiz", email: "sam@example.test" },
    ];
    chatQueuesBackend.members[1] = [
      { user_uuid: "sam", first_name: "Sam", last_name: "Ortiz", email: "sam@example.test", is_signed_in: true },
    ];
    await page.goto(url("/dashboard/admin/chat/queues"));
    await row("Support").getByRole("button", { name: "Manage Members" }).click();
    const dialog = page.getByRole("dialog", { name: "Manage Members - Support" });
    await dialog.getByText("Current Members (1)").waitFor();
    const choice = dialog.getByRole("combobox", { name: "Add Member" });
    expect(await choice.locator("option").allTextContents()).toEqual(["Select a user", "Dana Lee (dana@example.test)"]);
    await dialog.getByRole("button", { name: "Add", exact: true }).click();
    await toastWith(page, "Please select a user").waitFor();
    await choice.selectOption("dana");
    await dialog.getByRole("button", { name: "Add", exact: true }).click();
    await toastWith(page, "Member added to queue").waitFor();
    await dialog.getByText("Current Members (2)").waitFor();
    expect(await choice.locator("option").allTextContents()).toEqual(["Select a user"]);
    expect(bodyOf("/chat-queue/queues/1/members")).toEqual({ user_uuid: "dana" });

    await dialog
      .getByRole("row", { name: /Dana Lee/ })
      .getByRole("button", { name: "Sign In" })
      .click();
    await toastWith(page, "Dana Lee signed in").waitFor();
    expect(requested("POST", "/chat-queue/queues/1/members/dana/sign-in")).toBe(true);

    await dialog
      .getByRole("row", { name: /Sam Ortiz/ })
      .getByRole("button", { name: "Remove member from queue" })
      .click();
    await page.getByRole("alertdialog").getByText('Are you sure you want to remove Sam Ortiz from queue "Support"?').waitFor();
    await page.getByRole("alertdialog").getByRole("button", { name: "Remove" }).click();
    await toastWith(page, "Member removed from queue").waitFor();
    await dialog.getByText("Current Members (1)").waitFor();
    expect(requested("DELETE", "/chat-queue/queues/1/members/sam")).toBe(true);
  });
});

describe("board mappings", () => {
  it("maps a board to a queue and removes a mapping, sorted by board name", async () => {
    chatQueuesBackend.boards = [
      { board_id: 11, board_name: "Service", queue_id: null, queue_name: null, mapping_id: null },
      { board_id: 12, board_name: "Alerts", queue_id: 1, queue_name: "Support", mapping_id: 7 },
    ];
    await page.goto(url("/dashboard/admin/chat/board-mappings"));
    const service = page.getByRole("combobox", { name: "Chat queue for Service" });
    await service.waitFor();
    const names = await page.getByRole("row").allTextContents();
    expect(names.findIndex((text) => text.startsWith("Alerts"))).toBeLessThan(names.findIndex((text) => text.startsWith("Service")));
    await service.selectOption({ label: "Sales" });
    await toastWith(page, 'Mapped "Service" to "Sales"').waitFor();
    expect(bodyOf("/chat-queue/board-mappings")).toEqual({ board_id: 11, queue_id: 2 });

    await page.getByRole("combobox", { name: "Chat queue for Alerts" }).selectOption({ label: "None" });
    await toastWith(page, 'Removed queue mapping for "Alerts"').waitFor();
    expect(requested("DELETE", "/chat-queue/board-mappings/7")).toBe(true);
  });
});

describe("agent availability menu", () => {
  it("counts signed-in queues and signs out of all, going on past a failure", async () => {
    chatQueuesBackend.myStatus = [
      { queue_id: 1, queue_name: "Support", is_signed_in: true },
      { queue_id: 2, queue_name: "Sales", is_signed_in: true },
      { queue_id: 3, queue_name: "Billing", is_signed_in: false },
    ];
    chatQueuesBackend.failingQueues = [1];
    await page.goto(url("/dashboard/support"));
    const menu = page.getByRole("button", { name: "Agent availability" });
    await menu.getByText("2 Queues").waitFor();
    await menu.click();
    await page.getByRole("menuitem", { name: "Sign Out from All Queues" }).click();
    await toastWith(page, "Failed to sign out from Support").waitFor();
    await toastWith(page, "Signed out from Sales").waitFor();
    // The open menu hides the rest of the page from the accessibility tree, so the count is read by its test id.
    const count = page.getByTestId("queue-count");
    await count.filter({ hasText: /^1 Queue$/ }).waitFor();
    expect(requested("POST", "/chat-queue/queues/2/sign-out")).toBe(true);
    await page.waitForTimeout(300);
    expect(await toastWith(page, "Signed out from all queues").count()).toBe(0);
    await page.getByRole("menuitem", { name: /Billing/ }).click();
    await toastWith(page, "Signed in to Billing").waitFor();
    await count.filter({ hasText: /^2 Queues$/ }).waitFor();
    await until(() => requested("POST", "/chat-queue/queues/3/sign-in"), "the sign-in");
  });
});

describe("agent availability menu with phone queues", () => {
  const phoneQueue = (id: number, name: string, is_signed_in: boolean) => ({ id, name, strategy: "ringall", is_signed_in });
  const phoneAgent = (queues: number[]) => ({
    is_agent: true,
    agent: {
      agent_id: "ext-204",
      presence: "BeRightBack",
      queues,
      available_queues: [phoneQueue(10, "Phone Support", queues.includes(10)), phoneQueue(11, "Phone Sales", queues.includes(11))],
    },
  });

  it("counts phone queues, signs in to one with its warning and signs out of all past a chat failure", async () => {
    chatQueuesBackend.myAgent = phoneAgent([10]);
    chatQueuesBackend.phoneWarning = "Teams presence could not be set";
    chatQueuesBackend.myStatus = [
      { queue_id: 1, queue_name: "Support", is_signed_in: true },
      { queue_id: 2, queue_name: "Sales", is_signed_in: false },
    ];
    chatQueuesBackend.failingQueues = [1];
    await page.goto(url("/dashboard/support"));
    const menu = page.getByRole("button", { name: "Agent availability" });
    await menu.getByText("2 Queues").waitFor();
    await menu.getByText("Be Right Back").waitFor();
    await menu.click();
    await page.getByText("ext-204").waitFor();
    await page.getByText("1 Active").waitFor();
    await page.getByRole("menuitem", { name: /Phone Sales/ }).click();
    await toastWith(page, "Signed in to phone queue").waitFor();
    await toastWith(page, "Teams presence could not be set").waitFor();
    expect(requested("POST", "/agents/my-agent-sign-in-queue/11")).toBe(true);

    // What the menu shows of the phone queues follows the channel, not the sign-in reply.
    const count = page.getByTestId("queue-count");
    await until(() => chatPages.realtime.connections.length > 0, "the channel");
    chatPages.realtime.push({ type: "queue_status_update", agent_status: phoneAgent([10, 11]) });
    await count.filter({ hasText: /^3 Queues$/ }).waitFor();

    await page.getByRole("menuitem", { name: "Sign Out from All Queues" }).click();
    await toastWith(page, "Failed to sign out from Support").waitFor();
    await until(() => requested("POST", "/agents/my-agent-sign-out-all-queues"), "the phone sign-out");
    await page.waitForTimeout(300);
    expect(await toastWith(page, "Signed out from all queues").count()).toBe(0);
  });
});
