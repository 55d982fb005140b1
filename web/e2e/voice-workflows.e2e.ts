import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { tokenExpiringIn } from "@/testing/jwt";
import { useBrowserSuite } from "./browserSuite";
import { installStubbedHost } from "./stubbedHost";
import { bodiesOf, openVoicePage } from "./voicePages";

const suite = useBrowserSuite();
let page: Page;
const HOLIDAY_FLOW = JSON.stringify({ nodes: { check: { type: "conditional", conditions: [{ type: "holiday" }] } } });

/** Replaces the text of the last code editor on the page as a paste would. */
const setDefinition = async (text: string) => {
  const editor = page.getByTestId("monaco-editor").last().locator(".monaco-editor").first();
  await editor.waitFor();
  await editor.locator(".view-lines").click();
  await page.keyboard.press("ControlOrMeta+A");
  await page.evaluate((value) => {
    const data = new DataTransfer();
    data.setData("text/plain", value);
    document.activeElement?.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
};

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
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

describe("inside the desktop host", () => {
  // A script on another origin, as a compromised or spoofed address would serve it.
  let remote: Server;
  let remoteScript = "";
  let remoteHits = 0;
  beforeAll(async () => {
    remote = createServer((_request, response) => {
      remoteHits += 1;
      response.writeHead(200, { "content-type": "text/javascript" });
      response.end("window.remoteScriptRan = true;");
    });
    await new Promise<void>((resolve) => remote.listen(0, "127.0.0.1", resolve));
    remoteScript = `http://127.0.0.1:${(remote.address() as AddressInfo).port}/payload.js`;
  });
  afterAll(() => new Promise<void>((resolve) => remote.close(() => resolve())));

  it("refuses a script from another origin and still runs the bundled code editor", async () => {
    await installStubbedHost(page, { "access_token.quorvelant": tokenExpiringIn(3600), "refresh_token.quorvelant": "own-refresh" });
    await page.addInitScript(() => {
      const refused: string[] = [];
      (window as unknown as { refused: string[] }).refused = refused;
      document.addEventListener("securitypolicyviolation", (event) => refused.push(`${event.effectiveDirective} ${event.blockedURI}`));
    });
    const scripts: string[] = [];
    page.on("request", (request) => {
      if (["script", "worker"].includes(request.resourceType())) scripts.push(request.url());
    });
    await openVoicePage(suite, page, "/dashboard/admin/voice/workflows");

    const outcome = await page.evaluate(
      (src) =>
        new Promise<string>((resolve) => {
          const script = document.createElement("script");
          script.src = src;
          script.onload = () => resolve("ran");
          script.onerror = () => resolve("refused");
          document.head.appendChild(script);
        }),
      remoteScript,
    );
    expect(outcome).toBe("refused");
    expect(await page.evaluate(() => (window as unknown as { remoteScriptRan?: boolean }).remoteScriptRan)).toBeUndefined();
    expect(remoteHits).toBe(0);

    await page.getByRole("button", { name: "New Workflow" }).click();
    const dialog = page.getByRole("dialog", { name: "Create New Workflow" });
    await setDefinition('{"nodes": }');
    // The JSON language's worker marks the fault in the text.
    await dialog.locator(".squiggly-error").first().waitFor();
    await until(async () => await dialog.getByRole("button", { name: "Create Workflow" }).isDisabled());

    const refused = await page.evaluate(() => (window as unknown as { refused: string[] }).refused);
    // zod's probe for eval is refused too; it catches that and parses without it.
    expect(refused.filter((entry) => !entry.endsWith(" eval"))).toEqual([`script-src-elem ${remoteScript}`]);
    expect(scripts.some((url) => /editor\.worker|json\.worker/.test(url))).toBe(true);
    // The editor and its workers come from the app; only the refused script named another origin (blob
    // workers, such as the update-check timer, carry the page's own).
    expect(scripts.filter((url) => new URL(url).origin !== suite.server.origin)).toEqual([remoteScript]);
  });
});

async function until(condition: () => Promise<boolean>, ms = 10_000) {
  const end = Date.now() + ms;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error("Timed out");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
