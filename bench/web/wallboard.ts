import type { Page } from "playwright-core";
import type {
  ChatActivity,
  PhoneActivity,
  PresenceEntry,
} from "../../web/src/features/hud/hudTypes";
import { hudBackend } from "../../web/src/testing/fakeBackend/hud";
import { fakeBackend } from "../../web/src/testing/fakeBackend/state";
import {
  ALL_ADMIN_PERMISSIONS,
  makeUser,
} from "../../web/src/testing/fakeBackend/users";
import type { attachFakeRealtime } from "../../web/e2e/fakeRealtime";
import { framesPerSecond, resetProbes } from "./probes";
import { median } from "./report";

const STATES = [
  ["Available", "Available"],
  ["Busy", "InACall"],
  ["Away", "Away"],
  ["Busy", "Busy"],
  ["BeRightBack", "BeRightBack"],
  ["DoNotDisturb", "DoNotDisturb"],
  ["Offline", "Offline"],
] as const;
const MARKER = "bench-marker";

/** A deterministic stream of numbers in [0, 1). */
export function random(seed: number) {
  let state = seed;
  return () => {
    state = (state * 1_103_515_245 + 12_345) % 2 ** 31;
    return state / 2 ** 31;
  };
}

function agent(
  index: number,
  state: (typeof STATES)[number],
  updated: number,
): PresenceEntry {
  const onCall = state[1] === "InACall";
  return {
    display_name: `Agent ${String(index).padStart(4, "0")}`,
    availability: state[0],
    activity: state[1],
    last_updated: new Date(updated).toISOString(),
    current_call: onCall
      ? {
          call_id: `call-${index}`,
          caller_name: `Caller ${index}`,
          caller_number: "+15551234567",
        }
      : null,
    signed_in_queues: index % 2 ? ["Support"] : ["Support", "Sales"],
  };
}

/** The feed of a call centre of `agents` people: each push moves a twentieth of them and shows the marker's number. */
export class PresenceFeed {
  private readonly next = random(7);
  readonly presence: Record<string, PresenceEntry> = {};
  calls: PhoneActivity[] = [];
  chats: ChatActivity[] = [];
  private seq = 0;

  constructor(private readonly agents: number) {
    const now = Date.now();
    for (let index = 0; index < agents; index += 1)
      this.presence[`agent-${index}@example.test`] = agent(
        index,
        this.pick(),
        now - Math.floor(this.next() * 3_600_000),
      );
    this.marker(0);
    for (let index = 0; index < Math.max(2, agents / 20); index += 1)
      this.calls.push({
        call_id: `q-${index}`,
        queue_id: 1,
        queue_name: "Support",
        caller_name: `Waiting ${index}`,
        caller_number: "+15557654321",
        entry_time: new Date(now - index * 20_000).toISOString(),
        direction: "inbound",
        status: "ringing",
      });
    for (let index = 0; index < Math.max(1, agents / 50); index += 1)
      this.chats.push({
        chat_id: index + 1,
        queue_id: 9,
        queue_name: "Chat",
        client_name: `Client ${index}`,
        entry_time: new Date(now - index * 30_000).toISOString(),
      });
  }

  private pick() {
    return STATES[Math.floor(this.next() * STATES.length)]!;
  }

  // Always the newest in "Available", so it heads that widget's column.
  private marker(seq: number) {
    this.presence[MARKER] = {
      ...agent(0, STATES[0], Date.parse("2100-01-01T00:00:00Z")),
      display_name: `Marker ${seq}`,
    };
  }

  /** The next push's text and its number. */
  step(): { seq: number; text: string } {
    const now = Date.now();
    for (let moved = 0; moved < Math.ceil(this.agents / 20); moved += 1) {
      const index = Math.floor(this.next() * this.agents);
      this.presence[`agent-${index}@example.test`] = agent(
        index,
        this.pick(),
        now,
      );
    }
    this.seq += 1;
    this.marker(this.seq);
    const first = this.calls.shift()!;
    this.calls.push({
      ...first,
      call_id: `q-${this.seq}-${first.call_id}`,
      entry_time: new Date(now).toISOString(),
    });
    const message = {
      type: "hud_presence_update",
      presence_data: this.presence,
      phone_activity: this.calls,
      chat_activity: this.chats,
    };
    return { seq: this.seq, text: JSON.stringify(message) };
  }
}

export interface WallboardFigures {
  lagMax: number;
  lagMedian: number;
  fps: number;
  key: number | null;
  pushKiB: number;
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Opens the board on `agents` people, pushes `rate` updates a second for `seconds` and types into a widget filter meanwhile. */
export async function runWallboard(
  page: Page,
  url: (path: string) => string,
  realtime: ReturnType<typeof attachFakeRealtime>,
  agents: number,
  rate: number,
  seconds: number,
): Promise<WallboardFigures> {
  const feed = new PresenceFeed(agents);
  fakeBackend.me = makeUser("ADMIN", [
    ...ALL_ADMIN_PERMISSIONS,
    "voice_listen_call",
    "voice_whisper_call",
    "voice_end_call",
  ]);
  hudBackend.presence = feed.presence;
  hudBackend.calls = feed.calls;
  hudBackend.chats = feed.chats;
  await page.evaluate(
    (user) => localStorage.setItem("user", user),
    JSON.stringify(fakeBackend.me),
  );
  const subscribed = () =>
    realtime.received.filter(
      (frame) =>
        (frame as { type?: string }).type === "subscribe_presence_updates",
    ).length;
  const before = subscribed();
  await page.goto(url("/dashboard/hud"));
  await page.getByText("Marker 0").first().waitFor({ timeout: 60_000 });
  while (subscribed() === before) await pause(50);
  await pause(500);
  await page.evaluate(() => {
    window.__bench.watch = () =>
      document.querySelector('[data-presence-key="bench-marker"] p.font-medium')
        ?.textContent ?? "";
  });
  await resetProbes(page);

  const sent: { seq: number; at: number }[] = [];
  let bytes = 0;
  const start = Date.now();
  const timer = setInterval(() => {
    const push = feed.step();
    bytes = push.text.length;
    sent.push({ seq: push.seq, at: Date.now() });
    realtime.pushText(push.text);
  }, 1000 / rate);
  // The stream ends on time however long typing takes: a page that falls behind would otherwise be pushed
  // for as long as it lags, and a backlog that outlives the cell stalls the next page's load.
  const stopStream = setTimeout(() => clearInterval(timer), seconds * 1000);
  const streamEnd = start + seconds * 1000;
  try {
    const filter = page
      .getByRole("region", { name: "Busy/Away", exact: true })
      .getByPlaceholder("Filter...");
    await pause(Math.min(2000, (seconds * 1000) / 3));
    await filter.click({ timeout: 120_000 });
    for (const key of "gent 1") {
      await page.keyboard.press(key === " " ? "Space" : key);
      await pause(250);
    }
    const left = streamEnd - Date.now();
    if (left > 0) await pause(left);
  } finally {
    clearTimeout(stopStream);
    clearInterval(timer);
  }
  await pause(2000);

  const probe = await page.evaluate(() => ({
    keys: window.__bench.keys,
    frames: window.__bench.frames,
    seen: window.__bench.seen,
    nowPage: performance.now(),
    nowEpoch: Date.now(),
  }));
  const observedUntil = probe.nowEpoch;
  const applied = probe.seen
    .map((entry) => ({
      seq: Number(/Marker (\d+)/.exec(entry.value)?.[1] ?? -1),
      at: entry.atEpoch,
    }))
    .filter((entry) => entry.seq >= 0);
  // A push counts as applied once the page shows it or a later one.
  const delays = sent.map(
    ({ seq, at }) =>
      (applied.find((entry) => entry.seq >= seq)?.at ?? observedUntil) - at,
  );
  const pageStreamStart = probe.nowPage - (probe.nowEpoch - start) + 1000;
  const pageStreamEnd = probe.nowPage - (probe.nowEpoch - streamEnd);
  return {
    lagMax: Math.max(...delays),
    lagMedian: median(delays) ?? 0,
    fps: framesPerSecond(probe.frames, pageStreamStart, pageStreamEnd),
    key: median(probe.keys),
    pushKiB: bytes / 1024,
  };
}
