import "@testing-library/jest-dom/vitest";
import { cleanup } from "@testing-library/react";
import { afterAll, afterEach, beforeAll, beforeEach, vi } from "vitest";
import { forgetLoadedImpersonationTokens } from "@/lib/session/impersonation";
import { forgetSharedRequests } from "@/lib/api/sharedRequest";
import { pageNavigation } from "@/lib/navigation";
import { forgetSessionOnlyTokens } from "@/lib/session/tokenStorage";
import { resetFakeBackend } from "./fakeBackend/handlers";
import { removeFakeBridge } from "./fakeBridge";
import { server } from "./server";

beforeAll(() => server.listen({ onUnhandledRequest: "error" }));
beforeEach(() => {
  resetFakeBackend();
  localStorage.clear();
  sessionStorage.clear();
  for (const cookie of document.cookie.split(";")) {
    const name = cookie.split("=")[0]?.trim();
    if (name) document.cookie = `${name}=; max-age=0; path=/`;
  }
  forgetSessionOnlyTokens();
  forgetLoadedImpersonationTokens();
  forgetSharedRequests();
  // jsdom cannot load pages; tests read these spies instead.
  vi.spyOn(pageNavigation, "load").mockImplementation(() => undefined);
  vi.spyOn(pageNavigation, "reload").mockImplementation(() => undefined);
});
afterEach(() => {
  cleanup();
  server.resetHandlers();
  removeFakeBridge();
});
afterAll(() => server.close());
