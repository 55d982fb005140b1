import { defineConfig, mergeConfig } from "vitest/config";
import viteConfig from "./vite.config";

export default mergeConfig(
  viteConfig,
  defineConfig({
    test: {
      environment: "jsdom",
      include: ["src/**/*.test.{ts,tsx}"],
      setupFiles: ["src/testing/setupTests.ts"],
      restoreMocks: true,
      // jsdom flows with user-event take seconds on a loaded machine; a hang still fails.
      testTimeout: 20_000,
    },
  }),
);
