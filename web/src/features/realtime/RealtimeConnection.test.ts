import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { RealtimeConnection, type RealtimeSession } from "./RealtimeConnection";

class FakeSocket {
  static all: FakeSocket[] = [];
  readyState = 0;
  sent: unknown[] = [];
  onopen: ((event: Event) => void) | null = null;
  onclose: ((event: CloseEvent) => void) | null = null;
  onerror: ((event: Event) => void) | null = null;
  onmessage: ((event: MessageEvent) => void) | null = null;
  constructor(readonly url: string) {
    FakeSocket.all.push(this);
  }
  send(text: string) {
    this.sent.push(JSON.parse(text));
  }
  close() {
    this.readyState = 3;
  }
  serverOpens() {
    this.readyState = 1;
    this.onopen?.(new Event("open"));
  }
  serverCloses(code: number) {
    this.readyState = 3;
    this.onclose?.({ code } as CloseEvent);
  }
  failsToConnect() {
    this.readyState = 3;
    this.onerror?.(new Event("error"));
    this.onclose?.({ code: 1006 } as CloseEvent);
  }
}

const latest = () => FakeSocket.all[FakeSocket.all.length - 1]!;

function makeConnection(session: RealtimeSession = { authenticated: true, uuid: "me-1" }) {
  const live = { ...session };
  const connection = new RealtimeConnection({
    address: "ws://127.0.0.1:9001/ws/",
    fetchToken: async () => "tok",
    session: () => live,
    onMessage: vi.fn(),
    createSocket: (url) => new FakeSocket(url) as unknown as WebSocket,
    random: () => 1,
  });
  return { connection, live };
}

describe("RealtimeConnection", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    FakeSocket.all = [];
  });
  afterEach(() => vi.useRealTimers());

  it("connects with the user's uuid and a fresh token", async () => {
    const { connection } = makeConnection();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    expect(latest().url).toBe("ws://127.0.0.1:9001/ws/?uuid=me-1&token=tok");
    latest().serverOpens();
    expect(connection.snapshot).toMatchObject({ readyState: 1, connectionId: 1, connectionError: null });
  });

  it("waits 2, 4, 8, 16 and then 30 seconds (plus up to 10 %) between failed attempts", async () => {
    const { connection } = makeConnection();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    for (const expected of [2200, 4400, 8800, 17_600, 33_000, 33_000]) {
      const before = FakeSocket.all.length;
      latest().failsToConnect();
      await vi.advanceTimersByTimeAsync(expected - 1);
      expect(FakeSocket.all.length).toBe(before);
      await vi.advanceTimersByTimeAsync(1);
      expect(FakeSocket.all.length).toBe(before + 1);
    }
  });

  it.each([
    ["a server's graceful close", 1000],
    ["an abnormal close", 1006],
  ])("reconnects after %s", async (_label, code) => {
    const { connection } = makeConnection();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    latest().serverOpens();
    latest().serverCloses(code);
    expect(connection.snapshot.connectionError?.message).toBe(`WebSocket closed unexpectedly (code: ${code})`);
    await vi.advanceTimersByTimeAsync(2200);
    expect(FakeSocket.all).toHaveLength(2);
  });

  it("does not reconnect after the session ends", async () => {
    const { connection, live } = makeConnection();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    latest().serverOpens();
    live.authenticated = false;
    connection.restart();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(FakeSocket.all).toHaveLength(1);
    expect(connection.snapshot).toMatchObject({ readyState: 3, connectionId: 0 });
  });

  it("joins again every chat joined while disconnected, right after the next open", async () => {
    const { connection } = makeConnection();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    latest().serverOpens();
    latest().serverCloses(1006);
    connection.joinChat(11);
    connection.joinChat(12);
    connection.joinChat(13);
    connection.leaveChat(12);
    await vi.advanceTimersByTimeAsync(2200);
    latest().serverOpens();
    expect(latest().sent).toEqual([
      { type: "join_chat", chat_id: 11 },
      { type: "join_chat", chat_id: 13 },
    ]);
    expect(connection.snapshot.connectionId).toBe(2);
  });

  it("pings every 30 seconds while open", async () => {
    const { connection } = makeConnection();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    latest().serverOpens();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(latest().sent).toEqual([{ type: "ping" }, { type: "ping" }]);
  });

  it("retries later when no token comes", async () => {
    let token: string | null = null;
    const connection = new RealtimeConnection({
      address: "ws://x/ws/",
      fetchToken: async () => token,
      session: () => ({ authenticated: true, uuid: "u" }),
      onMessage: vi.fn(),
      createSocket: (url) => new FakeSocket(url) as unknown as WebSocket,
      random: () => 0,
    });
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    expect(connection.snapshot.connectionError?.message).toBe("Token fetch failed");
    token = "t2";
    await vi.advanceTimersByTimeAsync(2000);
    expect(latest().url).toBe("ws://x/ws/?uuid=u&token=t2");
  });

  it("parses each message once for every listener; a failing listener, a removed one and a broken frame harm no one", async () => {
    const { connection } = makeConnection();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    latest().serverOpens();
    const parse = vi.spyOn(JSON, "parse");
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const seen: unknown[] = [];
    connection.addMessageListener(() => {
      throw new Error("broken page");
    });
    connection.addMessageListener((message) => seen.push(message));
    const removed = vi.fn();
    connection.addMessageListener(removed)();
    for (const data of ['{"type":"presence_data","presence":{}}', "{not json", "[1,2]", '{"no_type":1}', "null"])
      latest().onmessage?.({ data } as MessageEvent);
    expect(seen).toEqual([{ type: "presence_data", presence: {} }]);
    expect(removed).not.toHaveBeenCalled();
    expect(parse).toHaveBeenCalledTimes(5);
  });

  it("keeps the attempt under way when the same session is announced again", async () => {
    const fetchToken = vi.fn(async () => "tok");
    const connection = new RealtimeConnection({
      address: "ws://x/ws/",
      fetchToken,
      session: () => ({ authenticated: true, uuid: "u" }),
      onMessage: vi.fn(),
      createSocket: (url) => new FakeSocket(url) as unknown as WebSocket,
    });
    connection.restart();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    connection.restart();
    latest().serverOpens();
    connection.restart();
    expect(fetchToken).toHaveBeenCalledTimes(1);
    expect(FakeSocket.all).toHaveLength(1);
  });
});

describe("RealtimeConnection owner lifecycle", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    FakeSocket.all = [];
  });
  afterEach(() => vi.useRealTimers());

  it("connects again after its owner is unmounted and mounted again", async () => {
    const { connection } = makeConnection();
    connection.dispose();
    connection.mount();
    connection.restart();
    await vi.advanceTimersByTimeAsync(0);
    expect(FakeSocket.all).toHaveLength(1);
  });
});
