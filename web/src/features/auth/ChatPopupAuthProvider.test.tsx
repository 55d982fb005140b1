import { screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeUser } from "@/testing/fakeBackend/users";
import { renderApp } from "@/testing/render";
import { resetSession } from "@/testing/session";
import { tokenExpiringIn } from "@/testing/jwt";

function storeSession() {
  localStorage.setItem("user", JSON.stringify(makeUser("MEMBER", ["support_chat_view"])));
  localStorage.setItem("companies", "[]");
  localStorage.setItem("authType", "session");
  localStorage.setItem("accessToken", tokenExpiringIn(3600));
  localStorage.setItem("refreshToken", "refresh-1");
}

// The first render loads the whole chat console, which is slow to transform under a loaded machine.
describe("ChatPopupAuthProvider", () => {
  it.each([
    { status: 500, kept: true },
    { status: 503, kept: true },
    { status: 401, kept: false },
  ])(
    "after GET /me answers $status the stored session is kept: $kept",
    async ({ status, kept }) => {
      vi.spyOn(console, "error").mockImplementation(() => undefined);
      resetSession("session");
      storeSession();
      fakeBackend.meStatus = status;
      fakeBackend.refreshStatus = status;
      renderApp("/chat-popup?chatId=7");
      expect(await screen.findByTestId("chat-console", {}, { timeout: 15_000 })).toBeInTheDocument();
      expect(localStorage.getItem("refreshToken") !== null).toBe(kept);
      expect(localStorage.getItem("user") !== null).toBe(kept);
    },
    20_000,
  );

  it("loads the user and marks the window initialized", async () => {
    resetSession("session");
    storeSession();
    renderApp("/chat-popup?chatId=7");
    expect(await screen.findByTestId("chat-console", {}, { timeout: 15_000 })).toBeInTheDocument();
    expect(JSON.parse(localStorage.getItem("user")!)).toEqual(fakeBackend.me);
    expect(localStorage.getItem("isOfficeOpen")).toBe("true");
  }, 20_000);
});
