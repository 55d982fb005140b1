import { http, HttpResponse } from "msw";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { seedDemo, startDemoPulse } from "./demo";
import { attachFakeRealtime } from "./fakeRealtime";
import { startFakeServer } from "./fakeServer";

export { demoEnvConfig } from "./demo";

export const OFFERED_VERSION = "0.4.0";

const SIGN_IN_PAGE = "<!doctype html><title>Sign in with Microsoft</title><p>Microsoft sign-in stand-in</p>";

/**
 * The fake back end as the desktop program's end-to-end tests use it: the web tests' handlers and
 * realtime channel, an update manifest offering a newer version, and a stand-in Microsoft sign-in page.
 * With `demo`, `make run`'s demo back end: the demo data set, and chats and wallboard changes arriving.
 */
export async function startDesktopFakeBackend({ demo = false } = {}) {
  if (demo) seedDemo();
  const server = await startFakeServer((origin) => [
    http.get(`${origin}/api/updater`, () =>
      HttpResponse.json({
        version: OFFERED_VERSION,
        notes: "Faster sign-in links",
        pub_date: null,
        platforms: {
          "linux-x86_64": { url: `${origin}/downloads/quorvelant-${OFFERED_VERSION}`, signature: "untrusted comment: never downloaded" },
        },
      }),
    ),
    http.get(`${origin}/api/microsoft-login`, () => new HttpResponse(SIGN_IN_PAGE, { headers: { "content-type": "text/html" } })),
  ]);
  const realtime = attachFakeRealtime(server.server);
  const stopPulse = demo ? startDemoPulse(realtime) : () => undefined;
  return {
    origin: server.origin,
    requests: fakeBackend.requests,
    close: async () => {
      stopPulse();
      await realtime.close();
      await server.close();
    },
  };
}
