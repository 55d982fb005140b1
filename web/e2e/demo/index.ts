import { fakeBackend } from "@/testing/fakeBackend/state";
import { seedDemoActivity } from "./demoActivity";
import { seedDemoPeople } from "./demoPeople";
import { seedDemoTickets } from "./demoTickets";

export { startDemoPulse } from "./demoPulse";

const INBOX = "/dashboard/inbox/my-tickets";

/** Fills the fake back end with the demo's company, people, tickets, chats, calls, time off and survey. */
export function seedDemo(): void {
  seedDemoPeople();
  seedDemoTickets();
  seedDemoActivity();
}

/**
 * The /env-config.js the desktop program serves in the demo (tools/run-desktop.sh): the demo back end's
 * address and the demo setting; the staff member as a previous sign-in leaves him (the refresh token is
 * in the demo's keyring) and today's update check as done, so the app opens on the inbox and checks for
 * updates when asked.
 */
export function demoEnvConfig(origin: string): string {
  const env = { VITE_API_URL: origin, VITE_DEMO: "true" };
  const stored = {
    user: JSON.stringify(fakeBackend.me),
    updater_session_start: String(Date.now()),
    updater_initial_check_done: "true",
  };
  return [
    `window._env_ = ${JSON.stringify(env)};`,
    `for (const [key, value] of Object.entries(${JSON.stringify(stored)})) {`,
    "  if (localStorage.getItem(key) === null) localStorage.setItem(key, value);",
    "}",
    `if (location.pathname === "/") history.replaceState(null, "", ${JSON.stringify(INBOX)});`,
    "",
  ].join("\n");
}
