import type { RequestHandler } from "msw";
import { fakeAreas } from "./areas";
import { fakeBackend } from "./state";

/** Notes a request the fake back end saw (tests read `fakeBackend.requests`). */
export function recordRequest(request: Request): void {
  const url = new URL(request.url);
  const path = url.pathname;
  if (!path.includes("/api/")) return;
  fakeBackend.requests.push({
    method: request.method,
    path: path.replace(/^.*?\/api/, ""),
    query: url.search.slice(1),
    headers: Object.fromEntries(request.headers.entries()),
  });
}

/** Handlers of every area; `origin` is the API root ("*" for any). */
export function fakeBackendHandlers(origin = "*"): RequestHandler[] {
  const at = (path: string) => `${origin}/api${path}`;
  return fakeAreas.flatMap((area) => area.handlers(at));
}

/** Puts every area's state back as it was at start. */
export function resetFakeBackend(): void {
  for (const area of fakeAreas) area.reset();
}
