import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { useBrowserSuite } from "./browserSuite";
import { bodiesOf, openVoicePage } from "./voicePages";

const suite = useBrowserSuite();
let page: Page;
const MONACO = join(import.meta.dirname, "..", "node_modules", "monaco-editor", "min", "vs");
const HOLIDAY_FLOW = JSON.stringify({ nodes: { check: { type: "conditional", conditions: [{ type: "holiday" }] } } });

/** Points the editor's address setting at the locally installed package and serves it from there. */
async function serveLocalMonaco() {
  const origin = suite.server.origin;
  await page.route("**/env-config.js", (route) =>
    route.fulfill({
      contentType: "text/javascript",
      body: `window._env_ = ${JSON.stringify({ VITE_API_URL: origin, VITE_MONACO_URL: `${origin}/monaco-local/vs` })};`,
    }),
  );
  await page.route("**/monaco-local/vs/**", (route) => {
    const rest = new URL(route.request().url()).pathname.replace(/^\/monaco-local\/vs\//, "");
    return route.fulfill({ path: join(MONACO, rest) });
  });
}

const setDefinition = async (text: string) => {
  await page.getByTestId("monaco-editor").locator(".monaco-editor").first().waitFor();
  await page.evaluate((value) => {
    const models = (
      window as unknown as { monaco: { editor: { getModels: () => { setValue: (text: string) => void }[] } } }
    ).monaco.editor.getModels();
    models[models.length - 1].setValue(value);
  }, text);
};

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
  await serveLocalMonaco();
});
afterEach(async () => {
  await page?.close();
});

describe("second-generation workflows", () => {
  it("moves the default star and frees the old default's delete button", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/workflows");
    const daytime = page.getByRole("row", { name: /Daytime/ });
    const night = page.getByRole("row", { name: /Night/ });
    await daytime.getByRole("button", { name: "Default workflow", exact: true }).waitFor();
    expect(await daytime.getByRole("button", { name: "Cannot delete default workflow" }).isDisabled()).toBe(true);
    await night.getByRole("button", { name: "Set as default" }).click();
    await page.getByText("Default workflow set to Night").waitFor();
    await night.getByRole("button", { name: "Default workflow", exact: true }).waitFor();
    expect(await daytime.getByRole("button", { name: "Delete Daytime Workflow" }).isDisabled()).toBe(false);
    expect(await night.getByRole("button", { name: "Cannot delete default workflow" }).isDisabled()).toBe(true);
  });

  it("checks the definition before creating a workflow", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/workflows");
    await page.getByRole("button", { name: "New Workflow" }).click();
    const dialog = page.getByRole("dialog", { name: "Create New Workflow" });
    await dialog.getByLabel("Name *").fill("Holidays");
    await setDefinition("{");
    const create = dialog.getByRole("button", { name: "Create Workflow" });
    await until(async () => await create.isDisabled());
    await setDefinition("{}");
    await until(async () => !(await create.isDisabled()));
    await create.click();
    await page.getByText("Workflow definition cannot be empty").waitFor();
    expect(bodiesOf("/workflows-v2")).toEqual([]);

    await setDefinition(HOLIDAY_FLOW);
    await dialog.getByRole("switch", { name: "Auto-sync holidays" }).click();
    await create.click();
    await page.getByText("Workflow created successfully").waitFor();
    expect(bodiesOf("/workflows-v2")).toEqual([
      { name: "Holidays", description: "", version: "1.0", definition: JSON.parse(HOLIDAY_FLOW), auto_sync_holidays: true },
    ]);
  });

  it("offers the holiday sync once the full-window editor adds a holiday condition", async () => {
    await openVoicePage(suite, page, "/dashboard/admin/voice/workflows");
    await page.getByRole("row", { name: /Night/ }).getByText("Night", { exact: true }).click();
    const dialog = page.getByRole("dialog", { name: "Edit Workflow" });
    await dialog.getByLabel("Name *").waitFor();
    expect(await dialog.getByRole("button", { name: "Sync Holidays Now" }).count()).toBe(0);
    await dialog.getByRole("button", { name: "Fullscreen" }).click();
    await page.getByRole("dialog", { name: "Edit Workflow Definition (JSON)" }).waitFor();
    await setDefinition(HOLIDAY_FLOW);
    await page.getByRole("button", { name: "Exit Fullscreen" }).click();
    await dialog.getByRole("button", { name: "Sync Holidays Now" }).waitFor();
  });
});

async function until(condition: () => Promise<boolean>, ms = 10_000) {
  const end = Date.now() + ms;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error("Timed out");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
