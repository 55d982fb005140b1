import { describe, expect, it } from "vitest";
import { updaterServiceReply } from "@/testing/updaterServiceReply";
import { readServiceReply, UnreadableReply, updateStatusOf, type UpdateState } from "./updateStatus";

const asOf = " (as of 2026-12-18T05:41:39.123+01:00)";
const reply = updaterServiceReply;

describe("updateStatusOf", () => {
  // The service's replies to CheckForUpdate and GetUpdateStatus, one per state.
  it.each<[string, Record<string, unknown>, UpdateState]>([
    ["idle", { message: "No active update process", update_available: false, update_body: `Status: Idle${asOf}` }, { kind: "idle" }],
    ["checking", { message: "Checking for updates", update_body: `Status: Checking for updates${asOf}` }, { kind: "checking" }],
    [
      "a check started",
      {
        message: "Update check started in background",
        update_body: "Checking for updates in background. Use GetUpdateStatus to check progress.",
      },
      { kind: "checking" },
    ],
    [
      "an update known",
      {
        message: "Update to version 0.4.0 is available",
        update_available: true,
        update_version: "0.4.0",
        update_url: "https://dl.example/q.exe",
        update_signature: "sig",
        update_body: "Fixes",
        update_date: "2026-12-01T10:00:00Z",
      },
      { kind: "available", update: { version: "0.4.0", url: "https://dl.example/q.exe", signature: "sig", notes: "Fixes" } },
    ],
    [
      "a check answered from a known update, without notes",
      { message: "Update available", update_available: true, update_version: "0.4.0", update_url: "u", update_signature: "s" },
      { kind: "available", update: { version: "0.4.0", url: "u", signature: "s", notes: undefined } },
    ],
    [
      "downloading",
      { message: "Downloading update v0.4.0", update_version: "0.4.0", update_body: `Status: Downloading 0 bytes${asOf}` },
      { kind: "downloading", version: "0.4.0" },
    ],
    [
      "verifying",
      { message: "Verifying update v0.4.0", update_version: "0.4.0", update_body: `Status: Verifying update${asOf}` },
      { kind: "verifying", version: "0.4.0" },
    ],
    [
      "installing",
      { message: "Installing update v0.4.0", update_version: "0.4.0", update_body: `Status: Installing update${asOf}` },
      { kind: "installing", version: "0.4.0" },
    ],
    [
      "complete",
      {
        message: "Update installed successfully",
        update_version: "0.4.0",
        update_body: `Status: Complete - Update installed successfully${asOf}`,
      },
      { kind: "complete", succeeded: true, message: "Update installed successfully" },
    ],
    [
      "an error whose text names another status",
      {
        success: false,
        message: "Failed to install update: Status: Idle (as of now)",
        update_body: `Status: Error - Failed to install update: Status: Idle (as of now)${asOf}`,
      },
      { kind: "failed", message: "Failed to install update: Status: Idle (as of now)" },
    ],
    ["a refusal", { success: false, message: "No endpoints provided" }, { kind: "failed", message: "No endpoints provided" }],
    [
      "the debug pipe's echo",
      { message: 'Pong from debug pipe server! Received: {"request_type":{"GetUpdateStatus":null}}' },
      { kind: "other", message: 'Pong from debug pipe server! Received: {"request_type":{"GetUpdateStatus":null}}' },
    ],
  ])("reads %s", (_label, fields, state) => {
    expect(updateStatusOf(readServiceReply(reply(fields))).state).toEqual(state);
  });

  it("keeps the service's own words for the progress dialog", () => {
    const downloading = reply({ message: "Downloading update v0.4.0", update_body: `Status: Downloading 0 bytes${asOf}` });
    expect(updateStatusOf(readServiceReply(downloading)).details).toBe(`Status: Downloading 0 bytes${asOf}`);
    expect(updateStatusOf(readServiceReply(JSON.stringify({ success: true, message: "Pong" }))).details).toBe("Pong");
  });
});

describe("readServiceReply", () => {
  const deep = "[".repeat(5000) + "]".repeat(5000);
  it.each([
    ["not JSON", "Pong, not JSON"],
    ["cut short", '{"success":true,"message":"No act'],
    ["a list", "[]"],
    ["null", "null"],
    ["without a message", '{"success":true}'],
    ["a success that is text", '{"success":"true","message":"x"}'],
    ["a version that is a number", '{"success":true,"message":"x","update_version":4}'],
    ["deeply nested", deep],
  ])("refuses a reply that is %s", (_label, text) => {
    expect(() => readServiceReply(text)).toThrow(UnreadableReply);
  });

  it("takes a reply with members it does not know and without the optional ones", () => {
    expect(readServiceReply('{"success":true,"message":"No active update process","extra":{"a":[1]}}').message).toBe(
      "No active update process",
    );
  });
});
