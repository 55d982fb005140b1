import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { voiceBackend } from "@/testing/fakeBackend/voice";
import { useBrowserSuite } from "./browserSuite";
import { requestsAfterChange } from "./narrowList";
import { bodiesOf, openVoicePage, requestsTo, until } from "./voicePages";

const suite = useBrowserSuite();
let page: Page;
const CONSOLE = "/dashboard/admin/settings/phone";
const searchOf = () => Object.fromEntries(new URL(page.url()).searchParams);

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

describe("console frame", () => {
  it("keeps the tab and the open workflow in the address", async () => {
    await openVoicePage(suite, page, CONSOLE);
    await page.getByText("General Phone Configuration").waitFor();
    await page.getByRole("tab", { name: "Workflows" }).click();
    await page.getByRole("row", { name: /After Hours/ }).click();
    await page.getByText("Workflow Configuration").waitFor();
    expect(searchOf()).toEqual({ tab: "workflows", workflowId: "2" });

    await page.getByRole("tab", { name: "Queues" }).click();
    await page.getByRole("row", { name: /Sales/ }).waitFor();
    expect(searchOf()).toEqual({ tab: "queues" });
    await page.getByRole("tab", { name: "Workflows" }).click();
    await page.getByRole("row", { name: /After Hours/ }).waitFor();

    await page.goto(suite.url(`${CONSOLE}?tab=workflows&workflowId=2`));
    await page.getByText("Workflow Configuration").waitFor();
    expect(await page.getByLabel("Workflow Name").inputValue()).toBe("After Hours");
  });
});

describe("workflows", () => {
  it("creates a workflow and opens it by its new id; refuses a broken definition", async () => {
    await openVoicePage(suite, page, `${CONSOLE}?tab=workflows`);
    await page.getByRole("button", { name: "New", exact: true }).click();
    await page.getByText("Create New Workflow").waitFor();
    expect(searchOf()).toEqual({ tab: "workflows", creating: "workflow" });
    await page.getByLabel("Workflow Name").fill("Holiday Line");
    const text = page.getByLabel("JSON text");
    await text.fill('{"name": "x"');
    await page.getByText("Invalid JSON", { exact: true }).waitFor();
    await page.getByText("JSON Error:").waitFor();
    expect(await page.getByRole("button", { name: "Create Workflow" }).isDisabled()).toBe(true);
    await text.fill('{"name":"x","nodes":{}}');
    await page.getByText("Valid JSON").waitFor();
    await page.getByRole("button", { name: "Format" }).click();
    expect(await text.inputValue()).toBe('{\n  "name": "x",\n  "nodes": {}\n}');
    await page.getByRole("button", { name: "Create Workflow" }).click();
    await page.getByText("Workflow created successfully!").waitFor();
    await page.getByText("Workflow Configuration").waitFor();
    expect(searchOf()).toEqual({ tab: "workflows", workflowId: "3" });
    expect(bodiesOf("/workflows")).toEqual([
      { name: "Holiday Line", definition: { name: "x", nodes: {} }, is_default: false, auto_sync_holidays: false },
    ]);
  });

  it("folds a block from its toggle in the gutter and unfolds it again", async () => {
    await openVoicePage(suite, page, `${CONSOLE}?tab=workflows&creating=workflow`);
    const editor = page.getByTestId("json-editor");
    const toggle = editor.locator("[aria-hidden] > div", { hasText: /^5$/ }).locator("button");
    const inner = editor.locator("pre").getByText('"type": "playback"');
    await inner.waitFor();
    await toggle.click();
    await editor.locator("pre").getByText("{ ... }").waitFor();
    expect(await inner.isVisible()).toBe(false);
    await toggle.click();
    await inner.waitFor();
    expect(await editor.locator("pre").getByText("{ ... }").count()).toBe(0);
  });

  it("protects the default workflow and asks before making another one the default", async () => {
    await openVoicePage(suite, page, `${CONSOLE}?tab=workflows`);
    const mainRow = page.getByRole("row", { name: /Main IVR/ });
    expect(await mainRow.getByRole("button", { name: "Cannot delete default workflow" }).isDisabled()).toBe(true);
    await mainRow.click();
    await page.getByText("Default workflow cannot be changed to non-default status.").waitFor();
    await page.getByRole("button", { name: "Edit", exact: true }).click();
    expect(await page.getByRole("switch", { name: "Set as Default Workflow" }).isDisabled()).toBe(true);

    await page.getByRole("button", { name: "← Back to Workflows" }).click();
    await page.getByRole("row", { name: /After Hours/ }).click();
    await page.getByRole("button", { name: "Edit", exact: true }).click();
    await page.getByRole("switch", { name: "Set as Default Workflow" }).click();
    const confirm = page.getByRole("alertdialog", { name: "Set as Default Workflow" });
    await confirm.getByText("Are you sure you want to continue?").waitFor();
    await confirm.getByRole("button", { name: "Yes" }).click();
    expect(await page.getByRole("switch", { name: "Set as Default Workflow" }).getAttribute("aria-checked")).toBe("true");
  });
});

describe("queues and agents", () => {
  it("saves a new queue with the default times and opens it", async () => {
    await openVoicePage(suite, page, `${CONSOLE}?tab=queues`);
    await page.getByRole("button", { name: "New", exact: true }).click();
    await page.getByLabel("Queue Name").fill("Night");
    await page.getByLabel("Alert Time (in seconds)").fill("");
    await page.getByRole("button", { name: "Create Queue" }).click();
    await page.getByText("Queue created successfully!").waitFor();
    expect(bodiesOf("/queues")).toEqual([
      { name: "Night", strategy: "longest-idle", alert_time: 20, retry_interval: 20, call_recording: false },
    ]);
    await page.getByText("Queue Configuration").waitFor();
    expect(searchOf()).toEqual({ tab: "queues", queueId: "3" });
  });

  it("shows idle presences as their list labels and signs in with a warning", async () => {
    voiceBackend.signInWarning = "Agent is offline in Teams";
    await openVoicePage(suite, page, `${CONSOLE}?tab=agents`);
    const row = page.getByRole("row", { name: /1001/ });
    await row.getByText("Busy", { exact: true }).waitFor();
    await page.getByRole("row", { name: /1002/ }).getByText("Away", { exact: true }).waitFor();
    await row.click();
    await page.getByText("Agent: 1001").waitFor();
    expect(await page.getByLabel("Presence").locator("option:checked").innerText()).toBe("Busy Idle");
    const queues = page.getByTestId("agent-queues");
    await queues.getByRole("listitem").filter({ hasText: "Sales" }).getByRole("button", { name: "Sign In" }).click();
    await page.getByText("Signed in to queue").waitFor();
    expect(await page.getByText("Warning: Agent is offline in Teams").count()).toBe(1);
    await queues.getByRole("listitem").filter({ hasText: "Sales" }).getByRole("button", { name: "Sign Out" }).waitFor();
  });

  it("reports a Teams sync with its errors", async () => {
    voiceBackend.teamsSync.errors = ["no phone for a@x", "no member for b@x"];
    await openVoicePage(suite, page, `${CONSOLE}?tab=agents`);
    await page.getByRole("button", { name: "Teams Sync" }).click();
    await page.getByRole("dialog", { name: "Sync Agents from Teams Configuration" }).getByRole("button", { name: "Sync Agents" }).click();
    await page.getByText("Teams sync completed! Created: 1, Updated: 2, Presence updated: 3, Skipped: 0").waitFor();
    await page.getByText("Sync completed with 2 errors. Check console for details.").waitFor();
  });
});

describe("narrow lists", () => {
  const many = <T>(make: (n: number) => T) => Array.from({ length: 60 }, (_, index) => make(index + 1));

  it.each([
    {
      tab: "workflows",
      path: "/workflows",
      search: "Search workflows...",
      firstPage: { page: "1" },
      seed: () => (voiceBackend.workflows = many((n) => ({ ...voiceBackend.workflows[1], id: n, name: `Flow ${n}` }))),
    },
    {
      tab: "queues",
      path: "/queues",
      search: "Search queues...",
      firstPage: { page: "1" },
      filter: { label: "All Strategies", option: "Round Robin", sent: { strategy: "round-robin" } },
      seed: () => (voiceBackend.legacyQueues = many((n) => ({ ...voiceBackend.legacyQueues[0], id: n, name: `Queue ${n}` }))),
    },
    {
      tab: "agents",
      path: "/agents",
      search: "Search agents...",
      firstPage: { page: "1" },
      filter: { label: "All Presence", option: "Away", sent: { presence: "away" } },
      seed: () => (voiceBackend.legacyAgents = many((n) => ({ ...voiceBackend.legacyAgents[0], id: n, agent_id: String(2000 + n) }))),
    },
    {
      tab: "calllogs",
      path: "/sessions",
      search: "Search sessions...",
      firstPage: { offset: "0" },
      filter: { label: "All Status", option: "Failed", sent: { status: "failed" } },
      seed: () =>
        (voiceBackend.sessionList = many((n) => ({
          session_id: `s${n}`,
          session_type: "callback",
          status: "completed",
          created_at: "2026-03-02T10:00:00Z",
        }))),
    },
  ])("$tab: typing and a filter each ask once, from the first page", async ({ tab, path, search, firstPage, filter, seed }) => {
    seed();
    await page.setViewportSize({ width: 700, height: 900 });
    await openVoicePage(suite, page, `${CONSOLE}?tab=${tab}`);
    await page.getByText("Page 1 of 2").waitFor();

    const typed = await requestsAfterChange(page, path, () => page.getByPlaceholder(search).pressSequentially("ab", { delay: 60 }));
    expect(typed).toEqual([expect.objectContaining({ ...firstPage, search: "ab" })]);
    if (!filter) return;
    const filtered = await requestsAfterChange(page, path, async () => {
      await page.getByLabel(filter.label).selectOption({ label: filter.option });
    });
    expect(filtered).toEqual([expect.objectContaining({ ...firstPage, search: "ab", ...filter.sent })]);
  });
});

describe("sessions", () => {
  it("asks for a page by limit and offset", async () => {
    voiceBackend.sessionList = Array.from({ length: 25 }, (_, i) => ({
      session_id: `s${i + 1}`,
      session_type: "virtual_call",
      status: "completed",
      customer_number: `+1555000${i}`,
      created_at: "2026-03-02T10:00:00Z",
      updated_at: "2026-03-02T10:02:05Z",
    }));
    await openVoicePage(suite, page, `${CONSOLE}?tab=calllogs`);
    await page.getByText("Showing 1-20 of 25 call sessions").waitFor();
    await page.getByRole("button", { name: "Next" }).click();
    await page.getByText("Showing 21-25 of 25 call sessions").waitFor();
    await until(() => voiceBackend.sessionQueries.length >= 2, "the second page");
    expect(voiceBackend.sessionQueries.at(-1)).toBe("?limit=20&offset=20&sort_by=created_at&sort_order=desc");
    await page.getByRole("row", { name: /\+155500021/ }).click();
    await page.waitForURL(suite.url("/dashboard/admin/session-details/s22"));
  });
});

/** A 16-bit mono PCM WAV header at `rate`, with a few samples. */
function wavBytes(rate: number): Buffer {
  const bytes = Buffer.alloc(44 + 16);
  bytes.write("RIFF", 0);
  bytes.writeUInt32LE(36 + 16, 4);
  bytes.write("WAVE", 8);
  bytes.write("fmt ", 12);
  bytes.writeUInt32LE(16, 16);
  bytes.writeUInt16LE(1, 20);
  bytes.writeUInt16LE(1, 22);
  bytes.writeUInt32LE(rate, 24);
  bytes.writeUInt32LE(rate * 2, 28);
  bytes.writeUInt16LE(2, 32);
  bytes.writeUInt16LE(16, 34);
  bytes.write("data", 36);
  bytes.writeUInt32LE(16, 40);
  return bytes;
}

describe("console audio files", () => {
  it("refuses a file the phone system cannot play and uploads one it can", async () => {
    await openVoicePage(suite, page, `${CONSOLE}?tab=audio`);
    await page.getByText("hold_music_v2.wav").waitFor();
    const chooser = page.getByLabel("Audio file", { exact: true });
    await chooser.setInputFiles({ name: "hifi.wav", mimeType: "audio/wav", buffer: wavBytes(44100) });
    await page.getByText("Sample rate must be 8000Hz (detected: 44100Hz). Phone systems require 8kHz audio.").waitFor();
    expect(requestsTo("/audio-files").filter((line) => line.startsWith("POST"))).toEqual([]);

    await chooser.setInputFiles({ name: "prompt.wav", mimeType: "audio/wav", buffer: wavBytes(8000) });
    await page.getByText("Valid WAV file (8kHz, 16-bit, PCM, mono)").waitFor();
    await page.getByText("Audio file uploaded successfully").waitFor();
    await page.getByText("prompt.wav").first().waitFor();
    expect(requestsTo("/audio-files").filter((line) => line.startsWith("POST"))).toEqual(["POST /audio-files"]);
  });
});
