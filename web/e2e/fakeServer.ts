import { createServer, type IncomingMessage, type Server, type ServerResponse } from "node:http";
import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import type { AddressInfo } from "node:net";
import { getResponse, type RequestHandler } from "msw";
import { fakeBackendHandlers, recordRequest } from "@/testing/fakeBackend/handlers";

const DIST = join(import.meta.dirname, "..", "dist");
const TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".svg": "image/svg+xml",
};

// The desktop program's pages call the back end from their own origin.
const DESKTOP_ORIGIN = "quorvelant://localhost";

function corsHeaders(request: IncomingMessage): Record<string, string> {
  if (request.headers.origin !== DESKTOP_ORIGIN) return {};
  return {
    "access-control-allow-origin": DESKTOP_ORIGIN,
    "access-control-allow-credentials": "true",
    "access-control-allow-methods": "GET, POST, PUT, PATCH, DELETE, OPTIONS",
    "access-control-allow-headers": request.headers["access-control-request-headers"] ?? "*",
    vary: "Origin",
  };
}

async function readBody(request: IncomingMessage): Promise<Buffer> {
  const chunks: Buffer[] = [];
  for await (const chunk of request) chunks.push(chunk as Buffer);
  return Buffer.concat(chunks);
}

/**
 * Serves dist like the host does (unknown paths get index.html) and answers /api from the fake back end;
 * `extraHandlers` (given the server's origin) answer first; `dist` serves another build (the benchmarks' baseline).
 */
export async function startFakeServer(
  extraHandlers: (origin: string) => RequestHandler[] = () => [],
  dist = DIST,
): Promise<{ origin: string; server: Server; close: () => Promise<void> }> {
  if (!existsSync(join(dist, "index.html"))) throw new Error(`${dist}/index.html is missing: run \`npm run build\` first`);
  let origin = "";
  const handlers = () => [...extraHandlers(origin), ...fakeBackendHandlers(origin)];

  const serveApi = async (request: IncomingMessage, response: ServerResponse) => {
    const cors = corsHeaders(request);
    if (request.method === "OPTIONS" && Object.keys(cors).length > 0) {
      response.writeHead(204, cors);
      response.end();
      return;
    }
    const body = ["GET", "HEAD"].includes(request.method!) ? undefined : await readBody(request);
    const fetchRequest = new Request(origin + request.url, {
      method: request.method,
      headers: request.headers as Record<string, string>,
      body: body && body.length > 0 ? new Uint8Array(body) : undefined,
    });
    recordRequest(fetchRequest.clone());
    const answer = (await getResponse(handlers(), fetchRequest)) ?? new Response("Not found", { status: 404 });
    response.writeHead(answer.status, { ...Object.fromEntries(answer.headers.entries()), ...cors });
    response.end(Buffer.from(await answer.arrayBuffer()));
  };

  const serveFile = async (path: string, response: ServerResponse) => {
    if (path === "/env-config.js") {
      response.writeHead(200, { "content-type": TYPES[".js"] });
      response.end(`window._env_ = ${JSON.stringify({ VITE_API_URL: origin })};`);
      return;
    }
    const safe = normalize(path).replace(/^(\.\.[/\\])+/, "");
    const file = safe === "/" ? "/index.html" : safe;
    try {
      const content = await readFile(join(dist, file));
      // Built modules carry a content hash in their name, so a page may keep them: the next page starts faster.
      const caching: Record<string, string> = file.startsWith("/assets/") ? { "cache-control": "public, max-age=31536000, immutable" } : {};
      response.writeHead(200, { "content-type": TYPES[extname(file)] ?? "application/octet-stream", ...caching });
      response.end(content);
    } catch {
      response.writeHead(200, { "content-type": TYPES[".html"] });
      response.end(await readFile(join(dist, "index.html")));
    }
  };

  const server: Server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://localhost").pathname;
    const work = path.startsWith("/api/") ? serveApi(request, response) : serveFile(path, response);
    work.catch((error) => {
      response.writeHead(500);
      response.end(String(error));
    });
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  return { origin, server, close: () => new Promise((resolve) => server.close(() => resolve())) };
}
