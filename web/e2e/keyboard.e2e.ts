import type { Locator, Page } from "playwright-core";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { chatQueuesBackend } from "@/testing/fakeBackend/chatQueues";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeMember, membersBackend } from "@/testing/fakeBackend/members";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";

const suite = useBrowserSuite();
let page: Page;

const isFocused = (locator: Locator) => locator.evaluate((element) => element === document.activeElement);

/** Presses Tab until `target` has focus; fails past `limit` presses. Answers the presses it took. */
async function tabTo(target: Locator, limit = 40): Promise<number> {
  for (let presses = 1; presses <= limit; presses += 1) {
    await page.keyboard.press("Tab");
    if (await isFocused(target)) return presses;
  }
  const focused = await page.evaluate(() => document.activeElement?.outerHTML.slice(0, 120));
  throw new Error(`Tab did not reach the target in ${limit} presses; focus is on ${focused}`);
}

/** Opens `path` signed in as an administrator, with focus at the top of the document as after a fresh load. */
async function open(path: string, width = 1440) {
  await page.setViewportSize({ width, height: 900 });
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(suite.url(path));
  await page.getByTestId("dashboard-layout").waitFor();
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

/** Into the page past the frame, the way a keyboard user gets there. */
async function skipToContent() {
  await tabTo(page.getByRole("link", { name: "Skip to content" }), 1);
  await page.keyboard.press("Enter");
}

beforeAll(async () => {
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
});

beforeEach(() => {
  resetFakeBackend();
  fakeBackend.me = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, "members_impersonate"]);
  membersBackend.members = [makeMember(1, "Mary Ann Lee", { role: "MEMBER_ADMIN" }), makeMember(2, "Theo Park")];
  chatQueuesBackend.queues = [
    { id: 1, name: "Support", description: "Everyday help", is_default: true, show_in_widget: true },
    { id: 2, name: "Sales", description: "", is_default: false, show_in_widget: false },
  ];
});

describe("skip link", () => {
  it("is the first stop, shows itself and leads past the sidebar and header into the page", async () => {
    await open("/dashboard/admin/members");
    const skip = page.getByRole("link", { name: "Skip to content" });
    const width = async () => (await skip.boundingBox())?.width ?? 0;
    expect(await width()).toBeLessThanOrEqual(1);
    await tabTo(skip, 1);
    expect(await width()).toBeGreaterThan(50);

    await page.keyboard.press("Enter");
    expect(await isFocused(page.getByRole("main"))).toBe(true);
    expect(new URL(page.url()).hash).toBe("");
    // The next stop is the page's own first control, not the sidebar's.
    await page.keyboard.press("Tab");
    expect(await page.getByRole("main").evaluate((main) => main.contains(document.activeElement))).toBe(true);
  });
});

describe("rows that open something", () => {
  it.each([
    { view: "table", width: 1440, row: (name: string) => page.getByRole("row", { name: new RegExp(name) }) },
    { view: "list", width: 390, row: (name: string) => page.getByRole("listitem").filter({ hasText: name }) },
  ])("are reached and opened by keyboard alone in the $view view", async ({ width, row }) => {
    await open("/dashboard/admin/members", width);
    await row("Theo Park").waitFor();
    await skipToContent();
    const first = row("Mary Ann Lee");
    await tabTo(first);
    expect(await first.getAttribute("aria-describedby")).not.toBeNull();
    expect(await page.evaluate((id) => document.getElementById(id!)?.textContent, await first.getAttribute("aria-describedby"))).toBe(
      "Press Enter to open",
    );

    // Enter on a control inside the row is that control's alone.
    await page.keyboard.press("Tab");
    expect(await isFocused(first.getByRole("button", { name: "Impersonate user" }))).toBe(true);
    await page.keyboard.press("Enter");
    await page.getByRole("heading", { name: "Confirm User Impersonation" }).waitFor();
    await page.keyboard.press("Escape");
    expect(new URL(page.url()).pathname).toBe("/dashboard/admin/members");

    await page.keyboard.press("Shift+Tab");
    expect(await isFocused(first)).toBe(true);
    await page.keyboard.press("ArrowDown");
    expect(await isFocused(row("Theo Park"))).toBe(true);
    await page.keyboard.press("Enter");
    await page.waitForURL((address) => address.pathname === "/dashboard/admin/member/member-2");
  });
});

describe("dialogs", () => {
  it.each([
    { opener: () => page.getByRole("button", { name: "New Queue" }), dialog: "Create New Queue", close: "Escape" },
    { opener: () => page.getByRole("button", { name: "New Queue" }), dialog: "Create New Queue", close: "Cancel" },
    {
      opener: () => page.getByRole("row", { name: /Sales/ }).getByRole("button", { name: "Delete Queue" }),
      dialog: "Delete Queue?",
      close: "Cancel",
    },
  ])("give focus back to what opened them: $dialog closed by $close", async ({ opener, dialog, close }) => {
    await open("/dashboard/admin/chat/queues");
    await page.getByRole("row", { name: /Sales/ }).waitFor();
    await skipToContent();
    await tabTo(opener());
    await page.keyboard.press("Enter");
    const shown = page.getByRole(dialog === "Delete Queue?" ? "alertdialog" : "dialog", { name: dialog });
    await shown.waitFor();

    if (close === "Escape") await page.keyboard.press("Escape");
    else {
      await tabTo(shown.getByRole("button", { name: "Cancel" }));
      await page.keyboard.press("Enter");
    }
    await shown.waitFor({ state: "detached" });
    await expect.poll(() => isFocused(opener())).toBe(true);
  });
});
