import { defineConfig } from "vitest/config";
import { fileURLToPath, URL } from "node:url";

// Browser tests: Debian's Chromium against the built app and the fake back end on loopback.
import viteConfig from "./vite.config";

export default defineConfig({
  define: viteConfig.define,
  resolve: { alias: { "@": fileURLToPath(new URL("./src", import.meta.url)) } },
  test: {
    environment: "node",
    include: ["e2e/**/*.e2e.ts"],
    testTimeout: 30_000,
    hookTimeout: 60_000,
    // Each file starts its own fake back end (own port, own state) and its own Chromium, so files run side by
    // side; four at a time keeps the machine free for the native build running beside `make test`.
    maxWorkers: 4,
    // A flow that misses a timing once on a busy machine gets one more run; a real fault fails both.
    retry: 1,
  },
});
