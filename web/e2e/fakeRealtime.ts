import type { Server } from "node:http";
import { WebSocketServer, type WebSocket } from "ws";

/** The fake back end's websocket on the test server's "/ws/": records connections, pushes messages. */
export function attachFakeRealtime(server: Server) {
  let refusing = false;
  // A refused handshake never opens, so the page never sees the channel up.
  const wss = new WebSocketServer({ server, path: "/ws/", verifyClient: (_info, accept) => accept(!refusing, 503) });
  const clients = new Set<WebSocket>();
  const connections: string[] = [];
  const received: unknown[] = [];
  wss.on("connection", (socket, request) => {
    connections.push(request.url ?? "");
    clients.add(socket);
    socket.on("message", (data) => received.push(JSON.parse(String(data))));
    socket.on("close", () => clients.delete(socket));
  });
  return {
    connections,
    received,
    get openClients() {
      return clients.size;
    },
    push(message: unknown) {
      const text = JSON.stringify(message);
      clients.forEach((client) => client.send(text));
    },
    /** Sends text as it is (a message serialised once for many pushes, or one that is not JSON). */
    pushText(text: string) {
      clients.forEach((client) => client.send(text));
    },
    dropAll() {
      clients.forEach((client) => client.terminate());
      clients.clear();
    },
    /** Drops every connection and, while `down`, refuses new ones: the channel stays closed. */
    setDown(down: boolean) {
      refusing = down;
      if (down) this.dropAll();
    },
    close: () =>
      new Promise<void>((resolve) => {
        clients.forEach((client) => client.terminate());
        wss.close(() => resolve());
      }),
  };
}
