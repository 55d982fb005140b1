import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { store } from "@/app/store";
import { setCredentials } from "@/lib/session/authSlice";
import { SIGNED_OUT_STORAGE_KEYS } from "@/lib/session/sessionListener";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { tokenExpiringIn } from "@/testing/jwt";
import { server } from "@/testing/server";
import { resetSession } from "@/testing/session";
import { pageNavigation } from "@/lib/navigation";
import apiClient from "./apiClient";
import { isBadReply } from "./badReply";
import { httpStatus } from "./conventions";
import { replyText } from "./replyText";
import { apiUrl } from "./apiUrl";

const bearerOf = (path: string) => fakeBackend.requests.filter((r) => r.path === path).map((r) => r.headers.authorization);

describe("apiClient with bearer tokens", () => {
  beforeEach(() => {
    resetSession("jwt");
    localStorage.setItem("refreshToken", "refresh-1");
  });

  it("refreshes once for five concurrent requests with an expiring token, and all carry the new token", async () => {
    store.dispatch(setCredentials({ accessToken: tokenExpiringIn(20) }));
    await Promise.all(Array.from({ length: 5 }, () => apiClient.get("/me")));
    expect(fakeBackend.refreshCalls).toBe(1);
    const fresh = `Bearer ${store.getState().auth.accessToken}`;
    expect(bearerOf("/me")).toEqual(Array(5).fill(fresh));
    expect(localStorage.getItem("accessToken")).toBe(store.getState().auth.accessToken);
  });

  it("answers a 401 with one refresh and one repeat", async () => {
    store.dispatch(setCredentials({ accessToken: tokenExpiringIn(3600) }));
    let calls = 0;
    server.use(
      http.get(`${apiUrl}/api/tickets`, () => (++calls === 1 ? HttpResponse.json({}, { status: 401 }) : HttpResponse.json({ ok: true }))),
    );
    const { data } = await apiClient.get("/tickets");
    expect(data).toEqual({ ok: true });
    expect(fakeBackend.refreshCalls).toBe(1);
    expect(calls).toBe(2);
  });

  it("signs out with the way back when the refresh call answers 401", async () => {
    window.history.replaceState(null, "", "/dashboard/support?tab=open");
    for (const key of SIGNED_OUT_STORAGE_KEYS) localStorage.setItem(key, "x");
    localStorage.setItem("refreshToken", "refresh-1");
    localStorage.setItem("theme-preference", "dark");
    store.dispatch(setCredentials({ accessToken: tokenExpiringIn(3600) }));
    fakeBackend.refreshStatus = 401;
    server.use(http.get(`${apiUrl}/api/tickets`, () => HttpResponse.json({}, { status: 401 })));

    await expect(apiClient.get("/tickets")).rejects.toMatchObject({ response: { status: 401 } });

    expect(pageNavigation.load).toHaveBeenCalledWith("/login?redirect=%2Fdashboard%2Fsupport%3Ftab%3Dopen");
    for (const key of SIGNED_OUT_STORAGE_KEYS) expect(localStorage.getItem(key), key).toBeNull();
    expect(localStorage.getItem("theme-preference")).toBe("dark");
    expect(store.getState().auth.isAuthenticated).toBe(false);
  });

  it("keeps the tokens when the refresh fails with a server error", async () => {
    store.dispatch(setCredentials({ accessToken: tokenExpiringIn(3600) }));
    fakeBackend.refreshStatus = 503;
    server.use(http.get(`${apiUrl}/api/tickets`, () => HttpResponse.json({}, { status: 401 })));
    await expect(apiClient.get("/tickets")).rejects.toMatchObject({ response: { status: 503 } });
    expect(localStorage.getItem("refreshToken")).toBe("refresh-1");
    expect(pageNavigation.load).not.toHaveBeenCalled();
  });

  it("signs out after a second 401 on the repeated request", async () => {
    store.dispatch(setCredentials({ accessToken: tokenExpiringIn(3600) }));
    server.use(http.get(`${apiUrl}/api/tickets`, () => HttpResponse.json({}, { status: 401 })));
    await expect(apiClient.get("/tickets")).rejects.toMatchObject({ response: { status: 401 } });
    expect(fakeBackend.refreshCalls).toBe(1);
    expect(localStorage.getItem("refreshToken")).toBeNull();
    expect(pageNavigation.load).toHaveBeenCalledWith(expect.stringMatching(/^\/login\?redirect=/));
  });
});

describe("apiClient with a browser session", () => {
  beforeEach(() => resetSession("session"));

  it.each([
    { method: "get", cookie: "abc", expected: undefined },
    { method: "post", cookie: "abc", expected: "abc" },
    { method: "delete", cookie: "abc", expected: "abc" },
    { method: "post", cookie: "", expected: undefined },
  ])("$method with csrftoken '$cookie' sends X-CSRFToken $expected", async ({ method, cookie, expected }) => {
    if (cookie) document.cookie = `csrftoken=${cookie}; path=/`;
    server.use(http.all(`${apiUrl}/api/things`, () => HttpResponse.json({})));
    await apiClient.request({ url: "/things", method });
    const sent = fakeBackend.requests.find((r) => r.path === "/things")!;
    expect(sent.headers["x-csrftoken"]).toBe(expected);
    expect(sent.headers["x-auth-type"]).toBe("session");
    expect(sent.headers["x-client-app"]).toBe("web");
  });

  it("signs out on a 403 without a CSRF cookie", async () => {
    server.use(http.post(`${apiUrl}/api/things`, () => HttpResponse.json({}, { status: 403 })));
    await expect(apiClient.post("/things")).rejects.toThrow("CSRF token not found");
    expect(pageNavigation.load).toHaveBeenCalledWith(expect.stringMatching(/^\/login\?redirect=/));
  });
});

describe("apiClient for a caller that owns its failures", () => {
  it.each([
    { authType: "jwt" as const, status: 401 },
    { authType: "session" as const, status: 403 },
  ])("passes a $status in a $authType session on, sent once, with no refresh or sign-out", async ({ authType, status }) => {
    resetSession(authType);
    localStorage.setItem("refreshToken", "refresh-1");
    const user = { id: 1, uuid: "u-1", email: "a@example.test", role: "MEMBER", permissions: [] };
    store.dispatch(setCredentials({ user, ...(authType === "jwt" ? { accessToken: tokenExpiringIn(3600) } : {}) }));
    server.use(http.post(`${apiUrl}/api/things`, () => HttpResponse.json({ detail: "No" }, { status })));
    await expect(apiClient.post("/things", {}, { ownsFailures: true })).rejects.toMatchObject({ response: { status } });
    expect(fakeBackend.requests.filter((r) => r.path === "/things")).toHaveLength(1);
    expect(fakeBackend.refreshCalls).toBe(0);
    expect(store.getState().auth.isAuthenticated).toBe(true);
    expect(localStorage.getItem("refreshToken")).toBe("refresh-1");
    expect(pageNavigation.load).not.toHaveBeenCalled();
  });
});

describe("apiClient while impersonating", () => {
  it("sends the impersonation token and refreshes it once on a 401", async () => {
    resetSession("session");
    localStorage.setItem("impersonation_access_token", tokenExpiringIn(3600, { imp: true }));
    localStorage.setItem("impersonation_refresh_token", "imp-refresh");
    let calls = 0;
    server.use(
      http.post(`${apiUrl}/api/v1/token/refresh`, () => HttpResponse.json({ access: tokenExpiringIn(3600, { imp: true, n: 2 }) })),
      http.get(`${apiUrl}/api/tickets`, () => (++calls === 1 ? HttpResponse.json({}, { status: 401 }) : HttpResponse.json({ ok: true }))),
    );
    const first = localStorage.getItem("impersonation_access_token");
    const { data } = await apiClient.get("/tickets");
    expect(data).toEqual({ ok: true });
    const sent = fakeBackend.requests.filter((r) => r.path === "/tickets");
    expect(sent.map((r) => r.headers.authorization)).toEqual([
      `Bearer ${first}`,
      `Bearer ${localStorage.getItem("impersonation_access_token")}`,
    ]);
    expect(first).not.toBe(localStorage.getItem("impersonation_access_token"));
    expect(sent.every((r) => r.headers["x-auth-type"] === "jwt")).toBe(true);
  });

  it("drops impersonation when the new token is not an impersonation token", async () => {
    resetSession("session");
    localStorage.setItem("impersonation_access_token", tokenExpiringIn(3600, { imp: true }));
    localStorage.setItem("impersonation_refresh_token", "imp-refresh");
    server.use(
      http.post(`${apiUrl}/api/v1/token/refresh`, () => HttpResponse.json({ access: tokenExpiringIn(3600) })),
      http.get(`${apiUrl}/api/tickets`, () => HttpResponse.json({}, { status: 401 })),
    );
    await expect(apiClient.get("/tickets")).rejects.toThrow("New token is not an impersonation token");
    expect(localStorage.getItem("impersonation_access_token")).toBeNull();
    expect(pageNavigation.load).toHaveBeenCalledWith("/dashboard");
  });
});

describe("apiClient and web pages where JSON was due", () => {
  const PAGE = "<!DOCTYPE html><html><head><title>Sign in to Wi-Fi</title></head><body></body></html>";
  const page = (status: number, type = "text/html; charset=utf-8") =>
    server.use(http.get(`${apiUrl}/api/things`, () => new HttpResponse(PAGE, { status, headers: { "content-type": type } })));

  beforeEach(() => resetSession("session"));

  it.each([
    { name: "a page sent as HTML", type: "text/html; charset=utf-8" },
    { name: "a page sent as plain text", type: "text/plain" },
  ])("fails the call on $name with status 200 and names the API address", async ({ type }) => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    page(200, type);
    const failure = await apiClient.get("/things").catch((error: unknown) => error);
    expect(isBadReply(failure)).toBe(true);
    expect(replyText(failure, "Failed to load things")).toBe("Failed to load things");
    expect(log).toHaveBeenCalledWith(expect.stringContaining("GET /things: the server answered with a web page (status 200)"));
    expect(log).toHaveBeenCalledWith(expect.stringContaining(`the API address (${apiUrl}) is likely wrong`));
  });

  it("keeps the status of a proxy's error page but never shows its markup", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    page(502);
    const failure = await apiClient.get("/things").catch((error: unknown) => error);
    expect(httpStatus(failure)).toBe(502);
    expect(replyText(failure, "Failed to load things")).toBe("Failed to load things");
  });

  it("passes a web page fetched as a file", async () => {
    page(200);
    await expect(apiClient.get("/things", { responseType: "blob" })).resolves.toMatchObject({ status: 200 });
  });
});
