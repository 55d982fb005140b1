import { describe, expect, it } from "vitest";
import { installFakeBridge } from "@/testing/fakeBridge";
import { commands, emitTo, getCurrentWindow, HostError, invoke, isInsideHost, listen, osPlatform } from "./index";

describe("host bridge wrapper", () => {
  it("tells the host from a browser", async () => {
    expect(isInsideHost()).toBe(false);
    await expect(invoke("get_app_version")).rejects.toBeInstanceOf(HostError);
    installFakeBridge({ get_app_version: () => "0.3.17" }, { platform: "linux" });
    expect(isInsideHost()).toBe(true);
    expect(await commands.getAppVersion()).toBe("0.3.17");
    expect(await osPlatform()).toBe("linux");
  });

  it("turns the host's rejection text into an Error with that message", async () => {
    installFakeBridge();
    await expect(invoke("no_such_command")).rejects.toThrow(new HostError("Command no_such_command not found"));
  });

  it("asks the host before listening and delivers events to the handler", async () => {
    const bridge = installFakeBridge();
    const seen: unknown[] = [];
    const unlisten = await listen<{ url: string }>("deep-link", (event) => seen.push(event.payload));
    bridge.deliver("deep-link", { url: "quorvelant-app://auth/callback?session_id=1" });
    unlisten();
    bridge.deliver("deep-link", { url: "ignored" });
    expect(seen).toEqual([{ url: "quorvelant-app://auth/callback?session_id=1" }]);
    expect(bridge.calls.map((call) => call.cmd)).toEqual(["plugin:event|listen", "plugin:event|unlisten"]);
  });

  it("names the window and target in window and event operations", async () => {
    const bridge = installFakeBridge({}, { windowLabel: "microsoft-auth" });
    await getCurrentWindow().setSize(1024, 576);
    await emitTo("main", "auth-success", { ok: true });
    expect(bridge.calls).toEqual([
      { cmd: "plugin:window|set_size", args: { label: "microsoft-auth", width: 1024, height: 576 } },
      { cmd: "plugin:event|emit_to", args: { target: "main", event: "auth-success", payload: { ok: true } } },
    ]);
  });
});
