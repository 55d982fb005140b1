import { http, HttpResponse } from "msw";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { store } from "@/lib/store";
import { apiUrl } from "@/lib/api/apiUrl";
import { server } from "@/testing/server";
import { resetSession } from "@/testing/session";
import { tokenExpiringIn } from "@/testing/jwt";
import { authService } from "./authService";

describe("authService.refreshToken", () => {
  beforeEach(() => {
    resetSession("jwt");
    localStorage.setItem("refreshToken", "refresh-1");
    localStorage.setItem("accessToken", "access-1");
  });
  afterEach(() => vi.useRealTimers());

  it("retries a 503 after 1000 ms then 2000 ms, passes the error on and keeps the tokens", async () => {
    vi.useFakeTimers();
    const attempts: number[] = [];
    const start = Date.now();
    server.use(
      http.post(`${apiUrl}/api/v1/token/refresh`, () => {
        attempts.push(Date.now() - start);
        return HttpResponse.json({}, { status: 503 });
      }),
    );
    const result = authService.refreshToken(2).catch((error: unknown) => error);
    await vi.advanceTimersByTimeAsync(3_500);
    expect(await result).toMatchObject({ response: { status: 503 } });
    expect(attempts).toHaveLength(3);
    expect(attempts[1]! - attempts[0]!).toBeGreaterThanOrEqual(1000);
    expect(attempts[2]! - attempts[1]!).toBeGreaterThanOrEqual(2000);
    expect(localStorage.getItem("refreshToken")).toBe("refresh-1");
  });

  it("signs out on a 403 without retrying", async () => {
    let calls = 0;
    server.use(http.post(`${apiUrl}/api/v1/token/refresh`, () => (calls++, HttpResponse.json({}, { status: 403 }))));
    await expect(authService.refreshToken(3)).rejects.toMatchObject({ response: { status: 403 } });
    expect(calls).toBe(1);
    expect(localStorage.getItem("refreshToken")).toBeNull();
    expect(store.getState().auth.isAuthenticated).toBe(false);
  });

  it("shares one refresh between concurrent callers", async () => {
    let calls = 0;
    server.use(
      http.post(
        `${apiUrl}/api/v1/token/refresh`,
        () => (calls++, HttpResponse.json({ access: tokenExpiringIn(600), refresh: "refresh-2" })),
      ),
    );
    const [a, b] = await Promise.all([authService.refreshToken(), authService.refreshToken()]);
    expect(calls).toBe(1);
    expect(a).toEqual(b);
    expect(localStorage.getItem("refreshToken")).toBe("refresh-2");
    expect(store.getState().auth.accessToken).toBe(a.access);
  });

  it("fails without a refresh token", async () => {
    localStorage.removeItem("refreshToken");
    await expect(authService.refreshToken()).rejects.toThrow("No refresh token");
  });
});
