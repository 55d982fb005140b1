import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "@/testing/fakeBridge";
import { updaterServiceReply } from "@/testing/updaterServiceReply";
import { monitorUpdateProgress } from "./monitorUpdateProgress";
import { runUpdateCheck } from "./runUpdateCheck";
import { resetUpdateCheckState, updateCheckState } from "./updateCheckState";
import { readServiceReply, updateStatusOf, type UpdateStatus } from "./updateStatus";

const reply = updaterServiceReply;

/** A service that starts a background check, then knows of 0.4.0. */
function scriptedService() {
  const requests: string[] = [];
  let checks = 0;
  let statuses = 0;
  const known = { update_version: "0.4.0", update_url: "https://dl.example/q-0.4.0.exe", update_signature: "sig", update_body: "Fixes" };
  return {
    requests,
    command: ({ request }: Record<string, unknown>) => {
      const text = String(request);
      requests.push(text);
      const kind = Object.keys(JSON.parse(text).request_type)[0];
      if (kind === "CheckForUpdate") {
        checks += 1;
        return checks <= 2
          ? reply({
              message: "Update check started in background",
              update_body: "Checking for updates in background. Use GetUpdateStatus to check progress.",
            })
          : reply({ message: "Update available", update_available: true, ...known });
      }
      if (kind === "GetUpdateStatus") {
        statuses += 1;
        return statuses === 1
          ? reply({ message: "Checking for updates" })
          : reply({ message: "Update to version 0.4.0 is available", update_available: true, ...known });
      }
      return reply({ message: "Download started in background", update_version: "0.4.0" });
    },
  };
}

function desktop(
  service: ReturnType<typeof scriptedService>,
  focused: boolean,
  answers: Record<string, (args: Record<string, unknown>) => unknown> = {},
  platform = "windows",
): FakeBridge {
  return installFakeBridge(
    {
      communicate_with_updater_service: service.command,
      "plugin:app|version": () => "0.3.17",
      "plugin:window|is_focused": () => focused,
      "plugin:dialog|ask": () => true,
      ...answers,
    },
    { platform },
  );
}

const dialogs = (bridge: FakeBridge) =>
  bridge.calls
    .filter((call) => call.cmd.startsWith("plugin:dialog|"))
    .map((call) => ({ cmd: call.cmd, ...call.args }) as Record<string, unknown>);

describe("runUpdateCheck", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    resetUpdateCheckState();
    vi.spyOn(console, "error").mockImplementation(() => undefined);
  });
  afterEach(() => vi.useRealTimers());

  it("asks the user about the update the service found and sends the install request", async () => {
    const service = scriptedService();
    const bridge = desktop(service, true);
    const done = runUpdateCheck(true);
    await vi.advanceTimersByTimeAsync(10_000);
    await done;
    expect(dialogs(bridge)[0]).toEqual({
      cmd: "plugin:dialog|ask",
      message: "Update to 0.4.0 is available!\n\nFixes",
      title: "Update Available",
      okLabel: "Update",
      cancelLabel: "Cancel",
    });
    expect(service.requests.find((text) => text.includes("DownloadAndInstall"))).toBe(
      '{"request_type":{"DownloadAndInstall":{"version":"0.4.0","url":"https://dl.example/q-0.4.0.exe","signature":"sig"}}}',
    );
    expect(service.requests[0]).toBe(
      '{"request_type":{"CheckForUpdate":{"current_version":"0.3.17","endpoints":["https://api.jexahelpdesk.com/api/updater"]}}}',
    );
    expect(updateCheckState.updateCheckInProgress).toBe(true);
  });

  it("sends one CheckForUpdate for a whole check", async () => {
    const service = scriptedService();
    desktop(service, true, { "plugin:dialog|ask": () => false });
    const done = runUpdateCheck(true);
    await vi.advanceTimersByTimeAsync(10_000);
    await done;
    expect(service.requests.filter((text) => text.includes("CheckForUpdate"))).toHaveLength(1);
  });

  it("installs silently, asking nothing, after five minutes out of focus on an automatic check", async () => {
    const service = scriptedService();
    const bridge = desktop(service, false);
    updateCheckState.unfocusedSince = Date.now() - 300_000;
    const done = runUpdateCheck(false);
    await vi.advanceTimersByTimeAsync(10_000);
    await done;
    expect(service.requests.filter((text) => text.includes("DownloadAndInstall"))).toHaveLength(1);
    expect(dialogs(bridge)).toEqual([]);
  });

  it("asks instead when the window lost focus less than five minutes ago", async () => {
    const service = scriptedService();
    const bridge = desktop(service, false, { "plugin:dialog|ask": () => false });
    updateCheckState.unfocusedSince = Date.now() - 299_000;
    const done = runUpdateCheck(false);
    await vi.advanceTimersByTimeAsync(10_000);
    await done;
    expect(dialogs(bridge).map((dialog) => dialog.cmd)).toEqual(["plugin:dialog|ask"]);
    expect(service.requests.some((text) => text.includes("DownloadAndInstall"))).toBe(false);
  });

  it.each([
    ["linux", "Update Available"],
    ["macos", "No Update Available"],
  ])("on %s asks the service (Windows and Linux only), ending in %s", async (platform, title) => {
    const service = scriptedService();
    const bridge = desktop(service, true, { "plugin:dialog|ask": () => false, "plugin:updater|check": () => null }, platform);
    const done = runUpdateCheck(true);
    await vi.advanceTimersByTimeAsync(10_000);
    await done;
    expect(dialogs(bridge).map((dialog) => dialog.title)).toEqual([title]);
  });

  it("drops an automatic check within an hour of the last one", async () => {
    const service = scriptedService();
    desktop(service, true);
    updateCheckState.lastCheckAt = Date.now() - 59 * 60_000;
    await runUpdateCheck(false);
    expect(service.requests).toEqual([]);
  });
});

describe("monitorUpdateProgress", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    resetUpdateCheckState();
    vi.spyOn(console, "error").mockImplementation(() => undefined);
  });
  afterEach(() => vi.useRealTimers());

  // A GetUpdateStatus reply as the service writes it, read as the client reads it.
  const status = (message: string, success = true, details?: string): UpdateStatus =>
    updateStatusOf(readServiceReply(reply({ message, success, update_body: details ?? null })));

  it.each([
    ["a failed completion", [status("Update installed successfully... not", false)], "Update failed: Update installed successfully... not"],
    [
      "an error status",
      [status("Failed to install update: signature mismatch (Status: Error)", false)],
      "Update failed: Failed to install update: signature mismatch (Status: Error)",
    ],
    [
      "a successful install",
      [status("Downloading update v0.4.0"), status("Update installed successfully")],
      "Update has been installed successfully. The application will restart shortly.",
    ],
    [
      "the service's idle text",
      [status("No active update process", true, "Status: Idle (as of now)")],
      "The update process seems to have stalled. Please try again later.",
    ],
  ])("ends on %s with the right dialog", async (_label, script, expected) => {
    const bridge = installFakeBridge({}, { platform: "windows" });
    let poll = 0;
    updateCheckState.updateCheckInProgress = true;
    const client = { fetchUpdateStatus: async () => script[Math.min(poll++, script.length - 1)]! };
    const done = monitorUpdateProgress(client);
    await vi.advanceTimersByTimeAsync(60_000);
    await done;
    expect(dialogs(bridge).map((dialog) => dialog.message)).toEqual([expected]);
    expect(updateCheckState.updateCheckInProgress).toBe(false);
  });

  it("rides out up to three failed polls as transport errors", async () => {
    const bridge = installFakeBridge({}, { platform: "windows" });
    let poll = 0;
    const client = {
      fetchUpdateStatus: async () => {
        poll += 1;
        if (poll <= 3) throw new Error("Failed to connect to updater service");
        return status("Update installed successfully");
      },
    };
    const done = monitorUpdateProgress(client);
    await vi.advanceTimersByTimeAsync(30_000);
    await done;
    expect(dialogs(bridge).map((dialog) => dialog.title)).toEqual(["Update Complete"]);
  });
});
