import { defineConfig } from "vitest/config";
import { fileURLToPath, URL } from "node:url";

export default defineConfig({
  resolve: { alias: { "@": fileURLToPath(new URL("./src", import.meta.url)) } },
  test: {
    environment: "node",
    dir: fileURLToPath(new URL("../bench/web", import.meta.url)),
    include: ["**/*.bench.ts"],
    // One long run: a whole bench is one test; the browser and server are its own.
    testTimeout: 3_600_000,
  },
});
