import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { hudBackend, makePresence, presencePush } from "@/testing/fakeBackend/hud";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { attachFakeRealtime } from "./fakeRealtime";
import { until } from "./until";

const ARTEFACTS = join(import.meta.dirname, "..", "..", "artifacts");
const TABS_KEY = "hudpage-dashboard-tabs";
const LAYOUTS_KEY = "hudpage-saved-layouts";
const suite = useBrowserSuite();
let realtime: ReturnType<typeof attachFakeRealtime>;
let page: Page;

const minutesAgo = (minutes: number) => new Date(Date.now() - minutes * 60_000).toISOString();

beforeAll(() => {
  mkdirSync(ARTEFACTS, { recursive: true });
  realtime = attachFakeRealtime(suite.server.server);
});

afterAll(async () => {
  await realtime?.close();
});

beforeEach(async () => {
  resetFakeBackend();
  hudBackend.servesAgentList = true;
  realtime.dropAll();
  realtime.received.length = 0;
  page = await suite.freshPage();
  await page.setViewportSize({ width: 1600, height: 1000 });
  fakeBackend.me = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, "voice_listen_call", "voice_whisper_call", "voice_end_call"]);
  hudBackend.presence = {
    "ann@example.test": makePresence("Ann Lee", "Available"),
    "bob@example.test": makePresence("Bob Ray", "Busy", {
      activity: "InACall",
      current_call: { call_id: "call_abc123", caller_name: "Pat Caller", caller_number: "+15551234567" },
    }),
  };
});

afterEach(async () => {
  await page?.close();
});

async function openBoard(setup?: () => Promise<void>) {
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await setup?.();
  await page.goto(suite.url("/dashboard/hud"));
  await page.getByTestId("hud-page").waitFor();
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

const storedTabs = () => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? "null"), TABS_KEY);
const widgetTitles = () => page.getByTestId("hud-widget").locator("h3").allTextContents();

describe("wallboard data", () => {
  it("shows the snapshot, takes pushed updates and shows a lost socket", async () => {
    await openBoard();
    await page.getByTestId("hud-users").getByText("2").waitFor();
    await until(
      () => realtime.received.some((message) => (message as { type: string }).type === "subscribe_presence_updates"),
      "the subscription",
    );
    expect(await page.getByTestId("hud-connection").textContent()).toContain("Connected");

    hudBackend.presence["cy@example.test"] = makePresence("Cy Moss", "Available");
    hudBackend.calls = [{ call_id: "c1", queue_id: 1, queue_name: "Support", caller_name: "Val Kerr", entry_time: minutesAgo(5.5) }];
    realtime.push(presencePush("presence_data"));
    await page.getByTestId("hud-users").getByText("3").waitFor();
    expect(await page.getByTestId("hud-queue-counts").innerText()).toBe("1 call, 0 chats");
    expect(await page.getByTestId("hud-updated").innerText()).toMatch(/Updated: [0-2]s ago/);
    const available = page.getByRole("region", { name: "Available", exact: true });
    await available.getByText("Cy Moss").waitFor();

    hudBackend.chats = [{ chat_id: 7, queue_id: 9, queue_name: "Chat", client_name: "Quin", entry_time: minutesAgo(1) }];
    realtime.push({
      type: "hud_presence_update",
      presence: hudBackend.presence,
      queue_activity: hudBackend.calls,
      chat_activity: hudBackend.chats,
    });
    await page.getByText("1 call, 1 chat", { exact: true }).waitFor();

    await page.getByRole("button", { name: "Add Widget" }).click();
    await page.getByRole("menuitem", { name: "Alerts" }).click();
    const alerts = page.getByRole("region", { name: "New Alerts Widget" });
    await alerts.getByText("Val Kerr waiting 6m in Support").waitFor();

    realtime.dropAll();
    await page.getByTestId("hud-connection").getByText("Disconnected").waitFor();
    await alerts.getByText("WebSocket connection lost - data may be stale").waitFor();
  });
});

describe("a busy feed", () => {
  it("shows the last pushed state of 500 agents, nothing of it lost, soon after the stream stops", async () => {
    const states = ["Available", "Busy", "Away", "BeRightBack"];
    for (let index = 0; index < 500; index += 1)
      hudBackend.presence[`agent-${index}@example.test`] = makePresence(`Agent ${index}`, states[index % states.length]!);
    // The page notes when each push arrives, so the check times the page and not this busy test process.
    await page.addInitScript(() => {
      const arrivals: Record<string, number> = {};
      (window as unknown as { pushArrivals: Record<string, number> }).pushArrivals = arrivals;
      const Native = window.WebSocket;
      window.WebSocket = class extends Native {
        constructor(url: string | URL, protocols?: string | string[]) {
          super(url, protocols);
          this.addEventListener("message", (event) => {
            const push = /"Push (\d+)"/.exec(String(event.data))?.[1];
            if (push) arrivals[push] = performance.now();
          });
        }
      };
    });
    await openBoard();
    await page.getByTestId("hud-users").getByText("502").waitFor();
    await until(
      () => realtime.received.some((message) => (message as { type: string }).type === "subscribe_presence_updates"),
      "the subscription",
    );
    let last = 0;
    const stream = setInterval(() => {
      last += 1;
      for (let moved = 0; moved < 25; moved += 1) {
        const index = (last * 37 + moved * 11) % 500;
        hudBackend.presence[`agent-${index}@example.test`] = makePresence(`Agent ${index}`, states[(index + last) % states.length]!, {
          last_updated: new Date().toISOString(),
        });
      }
      // Newest of all, so it heads the "Available" column.
      hudBackend.presence["marker@example.test"] = makePresence(`Push ${last}`, "Available", { last_updated: "2100-01-01T00:00:00Z" });
      hudBackend.calls = [
        { call_id: `c${last}`, queue_id: 1, queue_name: "Support", caller_name: `Caller ${last}`, entry_time: minutesAgo(1) },
      ];
      realtime.push(presencePush());
    }, 50);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    clearInterval(stream);
    // From the last push's arrival to the board showing its presence and its queue.
    const shownAfter = await page.evaluate(
      (n) =>
        new Promise<number>((resolve) => {
          const text = (name: string) => document.querySelector(`section[aria-label="${name}"]`)?.textContent ?? "";
          const look = () => {
            const arrived = (window as unknown as { pushArrivals: Record<string, number> }).pushArrivals[String(n)];
            if (arrived !== undefined && text("Available").includes(`Push ${n}`) && text("Queue Activity").includes(`Caller ${n}`))
              resolve(performance.now() - arrived);
            else requestAnimationFrame(look);
          };
          look();
        }),
      last,
    );
    // The goal is a second (the bench measures it); a test machine shared with other suites gets more room.
    expect(shownAfter).toBeLessThan(5000);
    expect(await page.getByTestId("hud-users").innerText()).toContain("503");
  });
});

describe("a failed snapshot", () => {
  it("offers Retry and shows the board once the snapshot loads", async () => {
    hudBackend.snapshotStatus = 500;
    await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
    await page.goto(suite.url("/dashboard/hud"));
    await page.getByText("Failed to load presence data").waitFor();
    hudBackend.snapshotStatus = 200;
    await page.getByRole("button", { name: "Retry" }).click();
    await page.getByTestId("hud-users").getByText("2").waitFor();
  });
});

describe("editing the board", () => {
  it("stores nothing before the first change, then adds and undoes a widget", async () => {
    await openBoard();
    expect(await widgetTitles()).toEqual(["In a Call", "Available", "Busy/Away", "Statistics", "Queue Activity"]);
    expect(await storedTabs()).toBeNull();

    await page.getByRole("button", { name: "Edit Layout" }).click();
    await page.getByRole("button", { name: "Add Widget" }).click();
    await page.getByRole("menuitem", { name: "Statistics" }).click();
    await page.getByRole("region", { name: "New Stats Widget" }).waitFor();
    const undo = page.getByRole("button", { name: /Undo/ });
    expect(await undo.getAttribute("title")).toBe("Undo: Add stats widget (1 edit available)");
    const stored = await storedTabs();
    expect(stored.map((tab: { id: string }) => tab.id)).toEqual(["main"]);
    expect(stored[0].widgets.map((widget: { title: string }) => widget.title)).toContain("New Stats Widget");
    expect(Object.keys(stored[0].layouts)).toEqual(expect.arrayContaining(["lg", "md", "sm"]));

    await undo.click();
    await page.getByRole("region", { name: "New Stats Widget" }).waitFor({ state: "detached" });
    expect(await undo.getAttribute("title")).toBe("Nothing to undo");
    expect((await storedTabs())[0].widgets).toHaveLength(5);

    // An edit on one tab is never undone onto another.
    await page.getByRole("button", { name: "Add Widget" }).click();
    await page.getByRole("menuitem", { name: "Alerts" }).click();
    await page.getByRole("button", { name: "Add new dashboard" }).click();
    await page.getByPlaceholder("Tab name...").fill("Second");
    await page.keyboard.press("Enter");
    await page.getByRole("tab", { name: "Second", selected: true }).waitFor();
    expect(await undo.getAttribute("title")).toBe("Nothing to undo");
  });

  it("closes a tab and puts it back at its place with Ctrl+Z, and rotates under the clock", async () => {
    await page.clock.install();
    await openBoard();
    for (const name of ["Wall", "Night"]) {
      await page.getByRole("button", { name: "Add new dashboard" }).click();
      await page.getByPlaceholder("Tab name...").fill(name);
      await page.keyboard.press("Enter");
      await page.getByRole("tab", { name, selected: true }).waitFor();
    }
    await page.getByRole("tab", { name: "Wall" }).press("Delete");
    // Focus moves on once the closed tab has left the list, a moment after the key.
    await expect.poll(() => page.evaluate(() => document.activeElement?.textContent)).toBe("Night");
    const tabNames = () => page.getByRole("tab").allTextContents();
    expect(await tabNames()).toEqual(["Main Dashboard", "Night"]);
    expect(await page.getByRole("button", { name: "Restore Tab" }).getAttribute("title")).toBe("Restore deleted tab: Wall");
    await page.keyboard.press("Control+z");
    expect(await tabNames()).toEqual(["Main Dashboard", "Wall", "Night"]);
    expect((await storedTabs()).map((tab: { name: string }) => tab.name)).toEqual(["Main Dashboard", "Wall", "Night"]);

    await page.getByRole("tab", { name: "Main Dashboard" }).click();
    await page.getByTitle("Start Auto-rotation").click();
    const countdown = page.getByTitle("Stop Auto-rotation");
    expect(await countdown.innerText()).toBe("30s");
    await page.clock.runFor(1000);
    expect(await countdown.innerText()).toBe("29s");
    await page.clock.runFor(29_000);
    await page.getByRole("tab", { name: "Wall", selected: true }).waitFor();
    await page.getByLabel("Rotation interval (seconds)").fill("2");
    await page.keyboard.press("Enter");
    expect(await page.getByLabel("Rotation interval (seconds)").inputValue()).toBe("5");
    await page.clock.runFor(5000);
    await page.getByRole("tab", { name: "Night", selected: true }).waitFor();
  });

  it("renames a tab in place and reorders tabs by dragging", async () => {
    await openBoard();
    await page.getByRole("button", { name: "Add new dashboard" }).click();
    await page.getByPlaceholder("Tab name...").fill("Wall");
    await page.keyboard.press("Enter");
    await page.getByRole("tab", { name: "Main Dashboard" }).dblclick();
    await page.getByLabel("Tab name").fill("  Lobby  ");
    await page.keyboard.press("Enter");
    await page.getByRole("tab", { name: "Wall" }).dragTo(page.getByRole("tab", { name: "Lobby" }));
    expect(await page.getByRole("tab").allTextContents()).toEqual(["Wall", "Lobby"]);
    const stored = await storedTabs();
    expect(stored.map((tab: { id: string; name: string }) => [tab.id, tab.name])).toEqual([
      [expect.stringMatching(/^tab-\d+$/), "Wall"],
      ["main", "Lobby"],
    ]);
    expect(stored[1].updatedAt).toEqual(expect.any(String));
  });

  it("overwrites a saved layout whose name differs only in case", async () => {
    await openBoard();
    await page.getByRole("button", { name: "Layouts" }).click();
    await page.getByPlaceholder("Layout name...").fill("Morning");
    await page.getByRole("button", { name: "Save Layout" }).click();
    const first = JSON.parse((await page.evaluate((key) => localStorage.getItem(key), LAYOUTS_KEY))!);
    expect(first.map((layout: { name: string }) => layout.name)).toEqual(["Morning"]);

    await page.getByPlaceholder("Layout name...").fill("morning");
    await page.getByText('Layout "Morning" already exists').waitFor();
    await page.getByRole("button", { name: "Overwrite" }).click();
    await page.getByText('Are you sure you want to overwrite the layout "Morning" with the current layout configuration?').waitFor();
    await page.getByRole("button", { name: "Overwrite" }).click();
    const after = JSON.parse((await page.evaluate((key) => localStorage.getItem(key), LAYOUTS_KEY))!);
    expect(after).toHaveLength(1);
    expect(after[0]).toMatchObject({ id: first[0].id, name: "Morning", createdAt: first[0].createdAt });
    expect(after[0].widgets).toHaveLength(5);
  });
});

describe("live-call controls", () => {
  it("listens to an agent's call from the supervisor's own phone", async () => {
    await openBoard();
    const card = page.getByTestId("hud-agent-card").filter({ hasText: "Bob Ray" });
    await card.getByRole("button", { name: "Listen" }).click();
    await page.getByRole("dialog", { name: "Listen to Call" }).getByRole("button", { name: "Continue" }).click();
    const confirm = page.getByRole("dialog", { name: "Confirm Listen" });
    await confirm.getByText("Your phone").waitFor();
    await confirm.getByText("Call with: Pat Caller ((555) 123-4567)").waitFor();
    await confirm.getByRole("button", { name: "Start Listening" }).click();
    await page.getByText("Listening to call").waitFor();
    expect(fakeBackend.bodies.find((entry) => entry.path === "/calls/abc123/listen")?.body).toEqual({ supervisor_endpoint: "supervisor" });
  });

  it("whispers from a typed phone number, continuing with Enter", async () => {
    await openBoard();
    await page.getByTestId("hud-agent-card").filter({ hasText: "Bob Ray" }).getByRole("button", { name: "Whisper" }).click();
    const destination = page.getByRole("dialog", { name: "Whisper to Agent" });
    await destination.getByRole("tab", { name: "Phone Number" }).click();
    await destination.getByLabel("Phone Number").fill("(555) 010-2030");
    await destination.getByLabel("Phone Number").press("Enter");
    const confirm = page.getByRole("dialog", { name: "Confirm Whisper" });
    await confirm.getByText("(555) 010-2030").waitFor();
    await page.waitForTimeout(300);
    expect(await confirm.isVisible()).toBe(true);
    await confirm.getByRole("button", { name: "Start Whispering" }).click();
    await page.getByText("Whispering to agent").waitFor();
    expect(fakeBackend.bodies.find((entry) => entry.path === "/calls/abc123/whisper")?.body).toEqual({ supervisor_endpoint: "5550102030" });
  });

  it("closes the supervision dialogs when the agent's call ends", async () => {
    await openBoard();
    await until(() => realtime.openClients > 0, "the realtime connection");
    await page.getByTestId("hud-agent-card").filter({ hasText: "Bob Ray" }).getByRole("button", { name: "Whisper" }).click();
    await page.getByRole("dialog", { name: "Whisper to Agent" }).waitFor();
    hudBackend.presence["bob@example.test"] = makePresence("Bob Ray", "Available");
    realtime.push(presencePush());
    await page.getByText("Call has ended").waitFor();
    expect(await page.getByRole("dialog").count()).toBe(0);
  });

  it("transfers a queued call dropped on an agent card", async () => {
    hudBackend.calls = [
      { call_id: "call_0000xyz98765", queue_id: 1, queue_name: "Support", caller_name: "Val Kerr", entry_time: minutesAgo(1) },
    ];
    await openBoard();
    await page.getByTestId("hud-call-card").dragTo(page.getByTestId("hud-agent-card").filter({ hasText: "Ann Lee" }));
    const dialog = page.getByRole("dialog", { name: "Confirm Transfer" });
    await dialog.getByText("Call ID: xyz98765").waitFor();
    await dialog.getByRole("button", { name: "Transfer Call" }).click();
    await page.getByText("Call transferred to Ann Lee").waitFor();
    expect(fakeBackend.requests.find((request) => request.path === "/v1/agents")?.query).toBe("teams_id=ann%40example.test");
    expect(fakeBackend.bodies.find((entry) => entry.path === "/calls/0000xyz98765/transfer")?.body).toEqual({
      destination: "sip:jdoe@pbx.example",
    });
  });

  it("answers only the first chat of a queue", async () => {
    hudBackend.chats = [
      { chat_id: 7, queue_id: 9, queue_name: "Chat", client_name: "First Fay", entry_time: minutesAgo(3) },
      { chat_id: 8, queue_id: 9, queue_name: "Chat", client_name: "Second Sam", entry_time: minutesAgo(1) },
    ];
    await openBoard();
    const second = page.getByTestId("hud-chat-card").filter({ hasText: "Second Sam" });
    const answerSecond = second.getByRole("button", { name: "Answer" });
    expect(await answerSecond.isDisabled()).toBe(true);
    expect(await answerSecond.getAttribute("title")).toBe("Other chats in this queue must be answered first");
    await page.getByTestId("hud-chat-card").filter({ hasText: "First Fay" }).getByRole("button", { name: "Answer" }).click();
    await page.waitForURL(/\/dashboard\/chat\?chatId=7/);
    expect(fakeBackend.requests.filter((request) => request.method === "PATCH").map((request) => request.path)).toEqual([
      "/chats/7/answer",
    ]);
  });
});

describe("board full screen", () => {
  it.each([
    [1280, 800],
    [1440, 900],
    [1920, 1080],
  ])("at %i × %i keeps the buttons off the tiles and fills the height", async (width, height) => {
    await page.setViewportSize({ width, height });
    await openBoard();
    await page.keyboard.press("F11");
    await page.getByRole("button", { name: "Exit Fullscreen" }).waitFor();
    await page.waitForTimeout(600);
    const boxes = await page.evaluate(() => {
      const box = (element: Element) => element.getBoundingClientRect().toJSON() as DOMRect;
      return {
        buttons: [...document.querySelectorAll("button")]
          .filter((button) => ["Browser Fullscreen", "Exit Fullscreen"].includes(button.textContent ?? ""))
          .map(box),
        widgets: [...document.querySelectorAll('[data-testid="hud-widget"]')].map(box),
        statsTitle: box(
          [...document.querySelectorAll('[data-testid="hud-widget"] h3')].find((title) => title.textContent === "Statistics")!,
        ),
      };
    });
    const overlaps = (a: DOMRect, b: DOMRect) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    expect(boxes.buttons).toHaveLength(2);
    for (const button of boxes.buttons) {
      expect(overlaps(button, boxes.statsTitle)).toBe(false);
      expect(boxes.widgets.some((widget) => overlaps(button, widget))).toBe(false);
    }
    const lowest = Math.max(...boxes.widgets.map((widget) => widget.bottom));
    expect(lowest).toBeLessThanOrEqual(height);
    expect(height - lowest).toBeLessThan(24);
    await page.screenshot({ path: join(ARTEFACTS, `wallboard-fullscreen-${width}.png`) });
  });

  it("covers the window with the five default widgets populated", async () => {
    hudBackend.presence = {
      ...hudBackend.presence,
      "cy@example.test": makePresence("Cy Moss", "Available"),
      "dee@example.test": makePresence("Dee Park", "Away"),
      "eli@example.test": makePresence("Eli Stone", "Busy", { activity: "InAMeeting" }),
      "missing@example.test": makePresence("Fern Gray", "DoNotDisturb"),
    };
    hudBackend.calls = [
      {
        call_id: "c1",
        queue_id: 1,
        queue_name: "Support",
        caller_name: "Val Kerr",
        caller_number: "5551230000",
        entry_time: minutesAgo(6),
        direction: "inbound",
        ticket_number: "SR-1234",
      },
      {
        call_id: "c2",
        queue_id: 1,
        queue_name: "Support",
        caller_name: "Ola Brant",
        entry_time: minutesAgo(2.5),
        status: "ringing",
        is_callback: true,
      },
    ];
    hudBackend.chats = [
      {
        chat_id: 7,
        queue_id: 9,
        queue_name: "Chat",
        client_name: "Quin Ash",
        client_email: "quin@example.test",
        entry_time: minutesAgo(1),
        is_guest: true,
      },
    ];
    await openBoard();
    await page.getByText("Val Kerr").waitFor();
    await page.keyboard.press("F11");
    await page.getByRole("button", { name: "Exit Fullscreen" }).waitFor();
    expect(await page.getByRole("tablist", { name: "Dashboards" }).count()).toBe(0);
    expect(await widgetTitles()).toEqual(["In a Call", "Available", "Busy/Away", "Statistics", "Queue Activity"]);
    await page.waitForTimeout(1200);
    await page.screenshot({ path: join(ARTEFACTS, "hud.png") });
    await page.keyboard.press("Escape");
    await page.getByRole("tablist", { name: "Dashboards" }).waitFor();
  });
});
