import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { voiceBackend } from "@/testing/fakeBackend/voice";
import { useBrowserSuite } from "./browserSuite";
import { bodiesOf, openVoicePage, requestsTo, until } from "./voicePages";

const suite = useBrowserSuite();
let page: Page;

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

describe("agents", () => {
  it("assigns an agent to three queues when one of them fails", async () => {
    voiceBackend.failMembershipFor = ["billing"];
    await openVoicePage(suite, page, "/dashboard/admin/voice/agents");
    await page
      .getByRole("row", { name: /bob@voice\.test/ })
      .getByRole("button", { name: "Manage" })
      .click();
    const dialog = page.getByRole("dialog", { name: "Manage Queue Assignments" });
    await dialog.getByText("No queue assignments yet").waitFor();
    for (const queue of ["Sales", "Billing", "VIP"]) await dialog.getByLabel(queue).check();
    await dialog.getByText("3 queues selected").waitFor();
    await dialog.getByLabel("Priority (applies to all selected queues)").fill("2");
    await dialog.getByRole("button", { name: "Assign to 3 Queues" }).click();
    await page.getByText("Assigned to 2 queues, 1 failed").waitFor();
    await dialog.getByTestId("assignment-card").nth(1).waitFor();
    expect(await dialog.getByTestId("assignment-card").allInnerTexts()).toEqual([
      expect.stringContaining("Sales"),
      expect.stringContaining("VIP"),
    ]);
    expect(bodiesOf("/agent-queue-memberships")).toEqual(
      ["sales", "billing", "vip"].map((queue_name) => ({ agent_id: "bob@voice.test", queue_name, priority: 2 })),
    );
    // The assigned queues are no longer offered; the failed one still is.
    expect(await dialog.getByRole("checkbox").count()).toBe(2);
    await dialog.getByRole("button", { name: "Assign to Queues" }).waitFor();
  });
});

describe("queues", () => {
  it("sends the whole record on create, keeps the form on a bad number and never sends the name on edit", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/queues");
    await page.getByRole("button", { name: "New Queue" }).click();
    const dialog = page.getByRole("dialog", { name: "Create New Queue" });
    await dialog.getByLabel("Name (ID) *").fill("night");
    await dialog.getByLabel("Queue Name *").fill("night@default");
    await dialog.getByLabel("Display Name *").fill("Night Shift");
    await dialog.getByLabel("Max Wait Time (s)").first().fill("");
    await dialog.getByLabel("Max Queue Size").fill("");
    await dialog.getByRole("button", { name: "Create Queue" }).click();
    await dialog.getByText("Max Queue Size must be a whole number").waitFor();
    expect(bodiesOf("/queues-v2")).toEqual([]);

    await dialog.getByLabel("Max Queue Size").fill("30");
    await dialog.getByText("Audio Configuration").click();
    await dialog.getByLabel("Music on Hold").fill("local_stream://moh");
    await dialog.getByRole("button", { name: "Create Queue" }).click();
    await page.getByText("Queue created successfully").waitFor();
    const [created] = bodiesOf("/queues-v2") as Record<string, unknown>[];
    expect(created).toMatchObject({ name: "night", queue_name: "night@default", display_name: "Night Shift", max_size: 30, priority: 1 });
    expect(created).toMatchObject({
      strategy: "ring-all",
      time_base_score: "0",
      ring_progressively_delay: 10,
      moh_sound: "local_stream://moh",
    });
    expect(created).not.toHaveProperty("max_wait_time");
    expect(created).not.toHaveProperty("record_template");

    await page.getByRole("row", { name: /Sales/ }).getByText("sales", { exact: true }).click();
    const edit = page.getByRole("dialog", { name: "Edit Queue" });
    expect(await edit.getByLabel("Name (ID) *").getAttribute("readonly")).not.toBeNull();
    await edit.getByLabel("Display Name *").fill("Sales Team");
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("Queue updated successfully").waitFor();
    const [updated] = bodiesOf("/queues-v2/sales") as Record<string, unknown>[];
    expect(updated).toMatchObject({ display_name: "Sales Team", max_wait_time: 300, max_size: 20, priority: 2 });
    expect(updated).not.toHaveProperty("name");
  });
});

describe("audio files", () => {
  it("fetches a file once on the first Play and not on pause or resume", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/audio-files");
    const row = page.getByRole("row", { name: /hold_music_v2\.wav/ });
    await row.getByText("https://sip.voice.test/sip_client/audio/stream/7-hold-music-v2.wav").waitFor();
    await row.getByText("1.50 KB").waitFor();
    expect(requestsTo("/audio-files/7/stream")).toEqual([]);
    await row.getByRole("button", { name: "Play" }).click();
    await row.getByRole("button", { name: "Pause" }).waitFor();
    await row.getByRole("button", { name: "Pause" }).click();
    await row.getByRole("button", { name: "Play" }).waitFor();
    await row.getByRole("button", { name: "Play" }).click();
    await row.getByRole("button", { name: "Pause" }).waitFor();
    expect(requestsTo("/audio-files/7/stream")).toEqual(["GET /audio-files/7/stream"]);
  });
});

describe("voice settings", () => {
  it("puts the recording switch back when the back end answers an error", async () => {
    voiceBackend.recordingUpdateError = "Recording storage is not configured";
    await openVoicePage(suite, page, "/dashboard/admin/voice/settings");
    const toggle = page.getByRole("switch", { name: "Enable Call Recording" });
    await toggle.click();
    await page.getByText("Recording storage is not configured").waitFor();
    await until(() => bodiesOf("/phone-config/recording").length === 1, "the recording change");
    expect(bodiesOf("/phone-config/recording")).toEqual([{ enabled: true }]);
    expect(await toggle.getAttribute("aria-checked")).toBe("false");
  });

  it("offers saving the phone system version only while it differs from the saved one", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/settings");
    const toggle = page.getByRole("switch", { name: "Use New Phone System (V2)" });
    await page.getByText("Legacy Phone System (V1)", { exact: true }).waitFor();
    expect(await page.getByRole("button", { name: "Save Changes" }).count()).toBe(0);
    await toggle.click();
    await page.getByText(/Switching to the new phone system \(V2\)/).waitFor();
    await page.getByRole("button", { name: "Discard Changes" }).click();
    expect(await page.getByRole("button", { name: "Save Changes" }).count()).toBe(0);
    await toggle.click();
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("Phone system version updated successfully").waitFor();
    expect(bodiesOf("/settings/phone-system-version")).toEqual([{ use_new_phone_system: true }]);
    await page.getByText("New Phone System (V2)", { exact: true }).waitFor();
    expect(await page.getByRole("button", { name: "Save Changes" }).count()).toBe(0);
  });

  it("sends a member to the access-denied page", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/settings", [], "MEMBER");
    await page.waitForURL(suite.url("/unauthorized"));
  });
});
