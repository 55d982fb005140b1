import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import type { CallLeg } from "@/features/voice";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeCallGroup, voiceBackend } from "@/testing/fakeBackend/voice";
import { ALL_ADMIN_PERMISSIONS } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { openVoicePage, requestsTo } from "./voicePages";

const ARTIFACTS = join(import.meta.dirname, "..", "..", "artifacts");
const suite = useBrowserSuite();
let page: Page;

const legs: CallLeg[] = [
  {
    call_uuid: "leg-in",
    direction: "inbound",
    disposition: "answered",
    start_time: "2026-03-02T09:15:00Z",
    duration_seconds: 3725,
    raw_cdr: { variables: { uuid: "leg-in" } },
  },
  {
    call_uuid: "leg-agent",
    direction: "outbound",
    cc_side: "agent",
    cc_agent: "ann@voice.test",
    disposition: "answered",
    start_time: "2026-03-02T09:15:12Z",
    duration_seconds: 600,
    call_recording_path: "/rec/leg-agent.wav",
    hangup_cause: "USER_BUSY",
  },
  {
    call_uuid: "leg-xfer",
    direction: "outbound",
    destination_number: "%2B15557654321",
    disposition: "answered",
    hangup_cause: "NORMAL_CLEARING",
  },
];

beforeAll(() => mkdirSync(ARTIFACTS, { recursive: true }));
beforeEach(async () => {
  resetFakeBackend();
  voiceBackend.groups = [
    makeCallGroup(1, { call_recordings: ["rec-1"], is_callback: true }),
    makeCallGroup(2, { disposition: "abandoned", total_duration_seconds: 0 }),
  ];
  voiceBackend.legs = { "cdr-1": legs };
  voiceBackend.transcripts = {
    "leg-agent": {
      segment_count: 2,
      total_duration_ms: 12_000,
      segments: [
        { speaker: "customer", start_time_ms: 0, text: "My printer is on fire.", sequence_number: 1 },
        { speaker: "agent", start_time_ms: 5_000, text: "Let us start with the extinguisher.", sequence_number: 2 },
      ],
    },
  };
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

describe("grouped call history", () => {
  it("opens a call with its legs, plays a leg, shows the transcript and copies the raw record", async () => {
    await suite.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: suite.server.origin });
    await openVoicePage(suite, page, "/dashboard/admin/voice/call-history");
    await page
      .getByRole("row", { name: /Caller 1/ })
      .getByText("Caller 1")
      .click();
    const sheet = page.getByRole("dialog", { name: "Call Details" });
    await sheet.getByText("Call Timeline (3 legs)").waitFor();
    const items = sheet.getByTestId("call-leg");
    expect(await items.nth(0).innerText()).toContain("Original Inbound");
    expect(await items.nth(1).innerText()).toMatch(/Agent Ring[\s\S]*ann@voice\.test[\s\S]*USER_BUSY/);
    expect(await items.nth(2).innerText()).toMatch(/Transferred[\s\S]*\+15557654321/);
    expect(await items.nth(2).innerText()).not.toContain("NORMAL_CLEARING");
    expect(await sheet.getByText("1h 2m 5s").count()).toBeGreaterThan(0);

    await items.nth(1).getByRole("button", { name: "Call Recording" }).click();
    const player = page.getByRole("region", { name: "Recording player" });
    await player.getByRole("button", { name: "Pause" }).waitFor();
    expect(await player.innerText()).toContain("Call Recording");
    expect(requestsTo("/call-recordings/leg-agent/audio")).toHaveLength(1);
    await page.screenshot({ path: join(ARTIFACTS, "voice-call-history.png") });

    await items.nth(1).getByRole("button", { name: "Transcript" }).click();
    const transcript = page.getByRole("dialog", { name: "Call Transcript" });
    await transcript.getByText("2 segments · 0:12 total").waitFor();
    expect(await transcript.locator("[data-speaker]").allInnerTexts()).toEqual([
      expect.stringMatching(/Customer · 0:00\s+My printer is on fire\./),
      expect.stringMatching(/Agent · 0:05\s+Let us start with the extinguisher\./),
    ]);
    await page.keyboard.press("Escape");
    await transcript.waitFor({ state: "detached" });

    await items.nth(0).getByRole("button", { name: "Raw CDR" }).click();
    const raw = page.getByRole("dialog", { name: "Raw CDR Data" });
    await raw.getByText("Complete FreeSWITCH Call Detail Record for call leg-in").waitFor();
    await raw.getByRole("button", { name: "Copy JSON" }).click();
    await page.getByText("Copied to clipboard").waitFor();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    expect(JSON.parse(copied)).toEqual({ variables: { uuid: "leg-in" } });
    expect(copied).toContain('\n  "variables": {');
  });

  it("pauses on a second press and resumes on a third without fetching again", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/call-history");
    const call = page.getByRole("row", { name: /Caller 1/ }).getByRole("button", { name: "Call" });
    const player = page.getByRole("region", { name: "Recording player" });
    await call.click();
    await player.getByRole("button", { name: "Pause" }).waitFor();
    await call.click();
    await player.getByRole("button", { name: "Play" }).waitFor();
    await call.click();
    await player.getByRole("button", { name: "Pause" }).waitFor();
    expect(requestsTo("/call-recordings/rec-1/audio")).toHaveLength(1);
    expect(await page.getByRole("dialog", { name: "Call Details" }).count()).toBe(0);
  });

  it("shows no recordings without the playing permission", async () => {
    const permissions = ALL_ADMIN_PERMISSIONS.filter((code) => code !== "voice_play_call_recordings");
    await openVoicePage(suite, page, "/dashboard/admin/voice/call-history", permissions);
    await page
      .getByRole("row", { name: /Caller 1/ })
      .getByText("—", { exact: true })
      .first()
      .waitFor();
    expect(await page.getByRole("button", { name: "Call", exact: true }).count()).toBe(0);
  });

  it("exports the filtered list to a file and explains a refused export", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/call-history");
    await page.getByLabel("Filter Disposition").selectOption("abandoned");
    await page.getByRole("row", { name: /Caller 2/ }).waitFor();
    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Export CSV" }).click()]);
    await page.getByText("Exporting call records...").waitFor();
    await page.getByText("Call records exported successfully").waitFor();
    expect(download.suggestedFilename()).toMatch(/^call-records-\d{4}-\d\d-\d\dT[\d:_.]+Z\.csv$/);
    expect(readFileSync(await download.path(), "utf8")).toBe("caller,agent\nAnn,Bob\n");
    const query = new URLSearchParams(voiceBackend.exportQueries[0]);
    expect(Object.fromEntries(query)).toEqual({
      sort_by: "start_time",
      sort_order: "desc",
      disposition: "abandoned",
      filters_description: "Disposition: Abandoned",
    });

    voiceBackend.exportError = "Too many rows to export";
    await page.getByRole("button", { name: "Export CSV" }).click();
    await page.getByText("Failed to export: Too many rows to export").waitFor();
  });
});
