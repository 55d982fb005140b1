import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it } from "vitest";
import { store } from "@/lib/store";
import apiClient from "@/lib/api/apiClient";
import { apiUrl } from "@/lib/api/apiUrl";
import { setCredentials } from "@/lib/session/authSlice";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { tokenExpiringIn } from "@/testing/jwt";
import { server } from "@/testing/server";
import { resetSession } from "@/testing/session";
import { generateTicketGuide } from "./generateTicketGuide";

const GUIDE = `${apiUrl}/api/support/guide`;

function streamOf(chunks: string[]) {
  const encoder = new TextEncoder();
  return new ReadableStream({
    start(controller) {
      chunks.forEach((chunk) => controller.enqueue(encoder.encode(chunk)));
      controller.close();
    },
  });
}

async function collect(description: string) {
  const events = [];
  for await (const event of generateTicketGuide(description)) events.push(event);
  return events;
}

describe("guide stream in token mode", () => {
  let rotated = 0;
  beforeEach(() => {
    resetSession("jwt");
    rotated = 0;
    localStorage.setItem("refreshToken", "refresh-1");
    store.dispatch(setCredentials({ accessToken: tokenExpiringIn(3600) }));
    server.use(
      http.post(`${apiUrl}/api/v1/token/refresh`, async ({ request }) => {
        fakeBackend.refreshCalls += 1;
        const { refresh } = (await request.json()) as { refresh: string };
        // A rotating back end: each refresh token works once.
        if (refresh !== `refresh-${rotated + 1}`) return HttpResponse.json({ detail: "used" }, { status: 401 });
        rotated += 1;
        return HttpResponse.json({ access: tokenExpiringIn(3600), refresh: `refresh-${rotated + 1}` });
      }),
    );
  });

  it("after a 401 joins the client's one refresh, stores both new tokens and reads the stream", async () => {
    let guideCalls = 0;
    let listCalls = 0;
    const seen: string[] = [];
    server.use(
      http.post(GUIDE, ({ request }) => {
        seen.push(request.headers.get("authorization") ?? "");
        if (++guideCalls === 1) return HttpResponse.json({}, { status: 401 });
        return new HttpResponse(streamOf(['data: {"partial":{"type":"summary","con', 'tent":"Printer"}}\n', "data: [DONE]\n"]), {
          headers: { "content-type": "text/event-stream" },
        });
      }),
      http.get(`${apiUrl}/api/tickets/my-tickets`, () =>
        ++listCalls === 1 ? HttpResponse.json({}, { status: 401 }) : HttpResponse.json({ count: 0 }),
      ),
    );

    // The guide and an ordinary request meet the expired token at the same time.
    const [events] = await Promise.all([collect("printer"), apiClient.get("/tickets/my-tickets")]);

    expect(events).toEqual([{ partial: { type: "summary", content: "Printer" } }]);
    expect(fakeBackend.refreshCalls).toBe(1);
    expect(localStorage.getItem("refreshToken")).toBe("refresh-2");
    const fresh = store.getState().auth.accessToken;
    expect(localStorage.getItem("accessToken")).toBe(fresh);
    expect(seen[1]).toBe(`Bearer ${fresh}`);
    expect(listCalls).toBe(2);
  });

  it.each([
    [500, "HTTP error! status: 500"],
    [403, "HTTP error! status: 403"],
  ])("a %i reply fails with %s", async (status, message) => {
    server.use(http.post(GUIDE, () => HttpResponse.json({}, { status })));
    await expect(collect("x")).rejects.toThrow(message);
  });

  it("without a refresh token fails with the guide's own text", async () => {
    localStorage.removeItem("refreshToken");
    // A refresh that has just ended is shared for 100 ms more; let the earlier test's pass.
    await new Promise((resolve) => setTimeout(resolve, 150));
    server.use(http.post(GUIDE, () => HttpResponse.json({}, { status: 401 })));
    await expect(collect("x")).rejects.toThrow("No refresh token available");
  });
});
