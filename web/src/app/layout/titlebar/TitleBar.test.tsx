import { render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge } from "@/testing/fakeBridge";
import { TitleBar } from "./TitleBar";

describe("TitleBar", () => {
  afterEach(() => {
    window._env_ = undefined;
  });

  it.each([
    { env: { VITE_DEMO: "true" }, demo: true },
    { env: { VITE_DEMO: "false" }, demo: false },
    { env: {}, demo: false },
    { env: undefined, demo: false },
  ])("shows the demo badge only with the demo setting: $env", async ({ env, demo }) => {
    installFakeBridge({ "plugin:window|title": () => "Jexa Helpdesk v0.3.17" });
    window._env_ = env;
    render(<TitleBar />);
    await screen.findByText("Jexa Helpdesk v0.3.17");
    expect(screen.queryByText("Demo") !== null).toBe(demo);
  });
});
