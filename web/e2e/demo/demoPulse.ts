import { chatBackend, makeChat, makeMessage } from "@/testing/fakeBackend/chat";
import { hudBackend, presencePush } from "@/testing/fakeBackend/hud";
import type { attachFakeRealtime } from "../fakeRealtime";
import { demoClient } from "./demoActivity";

type Realtime = ReturnType<typeof attachFakeRealtime>;

/** Visitors whose chats arrive one after another once the app is connected: name, queue, first line. */
const ARRIVALS: [string, { id: number; name: string }, string][] = [
  ["Ken Watanabe", { id: 1, name: "Support" }, "Hi! The invoices mailbox is still not receiving anything."],
  ["Jonas Berg", { id: 1, name: "Support" }, "Hello, I start on Friday. Where do I pick up my laptop?"],
  ["Marta Silva", { id: 2, name: "Billing" }, "Can I get a copy of last month's invoice?"],
];
const AVAILABILITY = ["Available", "Busy", "Away", "Available"];

// From the app's first connection to the first new chat, between the next chats, between wallboard updates.
const FIRST_CHAT_MS = 8_000;
const NEXT_CHAT_MS = 45_000;
const WALLBOARD_MS = 6_000;

/** A new chat waits in its queue: the list, the wallboard and the staff member's toast learn of it. */
function chatArrives(realtime: Realtime, index: number): void {
  const [name, queue, line] = ARRIVALS[index]!;
  const id = 800 + index;
  const client = demoClient(name, `visitor-${index}`);
  const now = new Date();
  chatBackend.chats.unshift(makeChat(id, { client, queue, created: now.toISOString(), timestamp: now.toISOString(), unread_count: 1 }));
  chatBackend.messages[id] = [makeMessage(id * 10, line, client, now)];
  hudBackend.chats.push({ chat_id: id, queue_id: queue.id, queue_name: queue.name, client_name: name, entry_time: now.toISOString() });
  realtime.push({
    type: "chat_list_update",
    chat_id: id,
    queue_id: queue.id,
    queue_name: queue.name,
    is_answered: false,
    is_closed: false,
    is_active: true,
    client,
    client_verified: true,
    unread_count: 1,
  });
  realtime.push({ type: "chat_available", chat_id: id, client: { name } });
  realtime.push(presencePush());
}

/** The staff's availability changes in turn, so the wallboard moves. */
function wallboardMoves(realtime: Realtime, tick: number): void {
  const people = Object.values(hudBackend.presence).filter((entry) => !entry.current_call);
  const entry = people[tick % Math.max(1, people.length)];
  if (entry) {
    entry.availability = AVAILABILITY[tick % AVAILABILITY.length]!;
    entry.activity = entry.availability;
    entry.last_updated = new Date().toISOString();
  }
  realtime.push(presencePush());
}

/** Starts the demo's realtime life; the answer stops it. */
export function startDemoPulse(realtime: Realtime): () => void {
  const timers: ReturnType<typeof setTimeout>[] = [];
  let tick = 0;
  const wallboard = setInterval(() => wallboardMoves(realtime, tick++), WALLBOARD_MS);
  // The chats start once the app is there to see them.
  const waiting = setInterval(() => {
    if (realtime.openClients === 0) return;
    clearInterval(waiting);
    ARRIVALS.forEach((_, index) => timers.push(setTimeout(() => chatArrives(realtime, index), FIRST_CHAT_MS + index * NEXT_CHAT_MS)));
  }, 250);
  return () => {
    clearInterval(wallboard);
    clearInterval(waiting);
    timers.forEach(clearTimeout);
  };
}
