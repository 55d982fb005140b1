import { connectionUrl } from "./channelAddress";
import { reconnectDelay } from "./reconnectDelay";
import { READY_STATE, type ChatId, type ConnectionError, type ConnectionSnapshot, type ReadyState, type RealtimeMessage } from "./types";

const PING_INTERVAL_MS = 30_000;

export interface RealtimeSession {
  authenticated: boolean;
  uuid: string | undefined;
}

export interface RealtimeConnectionOptions {
  address: string;
  fetchToken: () => Promise<string | null>;
  session: () => RealtimeSession;
  onMessage: (message: RealtimeMessage) => void;
  createSocket?: (url: string) => WebSocket;
  random?: () => number;
}

/**
 * One live websocket per page: fresh token per attempt, pings, growing reconnect delays and
 * re-joining of the joined chats. Sockets the page closes itself lose their handlers first, so
 * every close event that arrives here was not started by the page.
 */
export class RealtimeConnection {
  private socket: WebSocket | null = null;
  private mounted = true;
  private attempts = 0;
  private generation = 0;
  private reconnectTimer: ReturnType<typeof setTimeout> | null = null;
  private pingTimer: ReturnType<typeof setInterval> | null = null;
  // A failing socket reports an error and then a close; it earns one reconnect, not two.
  private reconnectOwner: WebSocket | null = null;
  // The user of the attempt under way (token asked for, or socket opening or open).
  private attemptUser: string | undefined;
  private fetchingToken = false;
  private readonly joined = new Set<ChatId>();
  private readonly listeners = new Set<() => void>();
  private readonly messageListeners = new Set<(message: RealtimeMessage) => void>();
  private state: ConnectionSnapshot = { socket: null, readyState: READY_STATE.closed, connectionId: 0, connectionError: null };

  constructor(private readonly options: RealtimeConnectionOptions) {}

  get snapshot(): ConnectionSnapshot {
    return this.state;
  }

  get joinedChats(): ChatId[] {
    return [...this.joined];
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** A fresh start after the session changed: tear down, then connect with the attempt count at 0. */
  restart(): void {
    const { authenticated, uuid } = this.options.session();
    // The same session again (its record was stored anew): the attempt under way serves it, with its one token.
    if (authenticated && uuid !== undefined && uuid === this.attemptUser && (this.fetchingToken || this.isLive())) return;
    this.teardown(!authenticated);
    if (!authenticated || this.isLive()) return;
    this.attempts = 0;
    void this.connect();
  }

  /**
   * Every message, parsed once here and handed to each listener (the feature pages), so that a large push is
   * not parsed again per page. A listener that throws is logged and does not keep the others from it.
   */
  addMessageListener = (listener: (message: RealtimeMessage) => void): (() => void) => {
    this.messageListeners.add(listener);
    return () => this.messageListeners.delete(listener);
  };

  /** Marks the owner as mounted again (React may unmount and remount the same owner). */
  mount(): void {
    this.mounted = true;
  }

  dispose(): void {
    this.mounted = false;
    this.teardown(true);
  }

  joinChat = (chatId: ChatId): void => {
    this.joined.add(chatId);
    this.send({ type: "join_chat", chat_id: chatId });
  };

  leaveChat = (chatId: ChatId): void => {
    this.joined.delete(chatId);
    this.send({ type: "leave_chat", chat_id: chatId });
  };

  /** Sends when open; a send on a socket that is not open is skipped. */
  send = (message: Record<string, unknown>): boolean => {
    if (!this.socket || this.socket.readyState !== READY_STATE.open) return false;
    this.socket.send(JSON.stringify(message));
    return true;
  };

  private update(changes: Partial<ConnectionSnapshot>): void {
    this.state = { ...this.state, ...changes };
    this.listeners.forEach((listener) => listener());
  }

  private isLive(): boolean {
    const ready = this.socket?.readyState;
    return ready === READY_STATE.open || ready === READY_STATE.connecting;
  }

  private canRun(): boolean {
    const { authenticated, uuid } = this.options.session();
    return this.mounted && authenticated && Boolean(uuid);
  }

  private async connect(): Promise<void> {
    if (!this.canRun()) {
      this.teardown(true);
      return;
    }
    const generation = this.generation;
    this.attemptUser = this.options.session().uuid;
    this.update({ readyState: READY_STATE.connecting, connectionError: null });
    try {
      let token: string | null = null;
      this.fetchingToken = true;
      try {
        token = await this.options.fetchToken();
      } catch {
        this.update({ connectionError: { message: "Failed to fetch WebSocket token" } });
      } finally {
        if (generation === this.generation) this.fetchingToken = false;
      }
      if (generation !== this.generation || !this.canRun()) return;
      if (!token) {
        console.error("Failed to get a fresh websocket token. Retrying connection later...");
        this.scheduleReconnect(null);
        this.update({ connectionError: { message: "Token fetch failed" } });
        return;
      }
      this.dropSocket();
      this.open(connectionUrl(this.options.address, this.options.session().uuid!, token));
    } catch (error) {
      this.update({ connectionError: { message: error instanceof Error && error.message ? error.message : "WebSocket setup error" } });
      this.scheduleReconnect(null);
    }
  }

  private open(url: string): void {
    const socket = this.options.createSocket ? this.options.createSocket(url) : new WebSocket(url);
    this.socket = socket;
    this.update({ socket, readyState: READY_STATE.connecting });
    socket.onopen = () => {
      this.attempts = 0;
      this.update({ readyState: READY_STATE.open, connectionId: this.state.connectionId + 1, connectionError: null });
      this.startPing();
      this.joined.forEach((chatId) => this.send({ type: "join_chat", chat_id: chatId }));
    };
    socket.onclose = (event) => {
      this.stopPing();
      this.update({ readyState: READY_STATE.closed });
      if (!this.canRun()) {
        this.teardown(true);
        return;
      }
      this.update({ connectionError: { message: `WebSocket closed unexpectedly (code: ${event.code})` } });
      this.scheduleReconnect(socket);
    };
    socket.onerror = (event) => {
      this.update({ readyState: READY_STATE.closed, connectionError: { message: "WebSocket connection error", event } });
      this.scheduleReconnect(socket);
    };
    socket.onmessage = (event) => this.receive(event.data);
  }

  private receive(data: unknown): void {
    let message: RealtimeMessage;
    try {
      message = JSON.parse(String(data)) as RealtimeMessage;
    } catch (error) {
      console.error("Failed to handle websocket message:", error);
      return;
    }
    if (!message || typeof message !== "object" || typeof message.type !== "string") return;
    for (const handle of [this.options.onMessage, ...this.messageListeners]) {
      try {
        handle(message);
      } catch (error) {
        console.error("Failed to handle websocket message:", error);
      }
    }
  }

  private scheduleReconnect(cause: WebSocket | null): void {
    if (!this.canRun()) {
      this.update({ readyState: READY_STATE.closed });
      return;
    }
    if (cause !== null && cause === this.reconnectOwner && this.reconnectTimer !== null) return;
    this.reconnectOwner = cause;
    this.attempts += 1;
    const delay = reconnectDelay(this.attempts, this.options.random);
    if (this.reconnectTimer) clearTimeout(this.reconnectTimer);
    this.reconnectTimer = setTimeout(() => {
      this.reconnectTimer = null;
      this.reconnectOwner = null;
      void this.connect();
    }, delay);
  }

  private startPing(): void {
    this.stopPing();
    this.pingTimer = setInterval(() => this.send({ type: "ping" }), PING_INTERVAL_MS);
  }

  private stopPing(): void {
    if (this.pingTimer) clearInterval(this.pingTimer);
    this.pingTimer = null;
  }

  private dropSocket(): void {
    const socket = this.socket;
    if (!socket) return;
    socket.onopen = socket.onclose = socket.onerror = socket.onmessage = null;
    if (socket.readyState !== READY_STATE.closed) socket.close(1000);
    this.socket = null;
  }

  private teardown(reset: boolean): void {
    this.generation += 1;
    this.fetchingToken = false;
    this.attemptUser = undefined;
    if (this.reconnectTimer) clearTimeout(this.reconnectTimer);
    this.reconnectTimer = null;
    this.reconnectOwner = null;
    this.stopPing();
    this.dropSocket();
    const changes: Partial<ConnectionSnapshot> = { socket: null, readyState: READY_STATE.closed as ReadyState };
    if (reset) {
      this.attempts = 0;
      this.joined.clear();
      Object.assign(changes, { connectionId: 0, connectionError: null as ConnectionError | null });
    }
    this.update(changes);
  }
}
