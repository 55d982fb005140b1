import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";

const ARTEFACTS = join(import.meta.dirname, "..", "..", "artifacts");
const suite = useBrowserSuite();
let page: Page;

beforeAll(() => mkdirSync(ARTEFACTS, { recursive: true }));

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
  await page.setViewportSize({ width: 1600, height: 1000 });
  fakeBackend.me = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, "autoflows_view"]);
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(suite.url("/dashboard/admin/autoflow"));
  await page.getByTestId("flow-node-start").waitFor();
});

afterEach(async () => {
  await page?.close();
});

const nodeIds = () =>
  page.locator(".react-flow__node").evaluateAll((nodes) => nodes.map((node) => node.getAttribute("data-id") ?? "").sort());
const edgeCount = () => page.locator(".react-flow__edge").count();

async function addOnEdge(edgeId: string, type: string) {
  await page.locator(`[data-edge="${edgeId}"]`).click();
  await page.getByRole("menuitem", { name: type, exact: true }).click();
}

async function ruleId() {
  return (await nodeIds()).find((id) => /^timeRule-\d+$/.test(id))!;
}

describe("flow editor", () => {
  it("adds a time rule between start and end and deletes it again, joining the gap", async () => {
    await addOnEdge("edge-1", "Time Rule");
    await page.getByText("Any other time").first().waitFor();
    const rule = await ruleId();
    expect(await nodeIds()).toEqual(["end", "start", rule, `${rule}-any-other-time`, `${rule}-business-hours`, `${rule}-connector`].sort());
    expect(await edgeCount()).toBe(6);
    // The edges from the branches into the connector carry no "+".
    expect(await page.locator(`[data-edge="${rule}-business-hours-to-${rule}-connector"]`).count()).toBe(0);
    expect(await page.locator(`[data-edge="${rule}-connector-to-end"]`).count()).toBe(1);

    await page.getByTestId(`flow-node-${rule}`).getByRole("button", { name: "Node menu" }).click();
    await page.getByRole("menuitem", { name: "Delete" }).click();
    await expect.poll(nodeIds).toEqual(["end", "start"]);
    expect(await edgeCount()).toBe(1);
    expect(await page.locator("[data-edge^='start-to-end-']").count()).toBe(1);
  });

  it("adds a branch to a time rule and names the rule after its first branch", async () => {
    await addOnEdge("edge-1", "Time Rule");
    const rule = await ruleId();
    await page.getByTestId(`flow-node-${rule}`).click();
    const panel = page.getByRole("complementary", { name: "Node Settings" });
    await panel.getByRole("button", { name: "Add Branch" }).click();
    await page.locator(".react-flow__node").filter({ hasText: "New Branch" }).waitFor();
    expect(await panel.getByTestId("time-rule-branch").count()).toBe(2);
    await panel.getByLabel("Branch title").first().fill("Weekdays");
    await page.getByTestId(`flow-node-${rule}`).getByText("Weekdays").waitFor();
    await page.getByTestId(`flow-node-${rule}-business-hours`).getByText("Weekdays").waitFor();
    expect(await panel.getByRole("button", { name: "Mon", pressed: true }).count()).toBe(1);
  });

  it("opens an edge's add menu after a node has been selected", async () => {
    for (const node of ["start", "end"]) {
      await page.getByTestId(`flow-node-${node}`).click();
      await page.locator('[data-edge="edge-1"]').click();
      await page.getByRole("menuitem", { name: "Voicemail", exact: true }).waitFor();
      await page.keyboard.press("Escape");
      await page.getByRole("menu").waitFor({ state: "detached" });
    }
    await addOnEdge("edge-1", "Voicemail");
    await page.getByText("Please leave a message after the tone").waitFor();
  });

  it("keeps start in place when Backspace is pressed on it", async () => {
    await page.getByTestId("flow-node-start").click();
    await page.keyboard.press("Backspace");
    await page.waitForTimeout(200);
    expect(await nodeIds()).toEqual(["end", "start"]);
  });

  it("exports the flow as a file and reads it back into a fresh editor", async () => {
    await addOnEdge("edge-1", "Voicemail");
    await page.getByText("Please leave a message after the tone").waitFor();
    await page.getByRole("button", { name: "Templates" }).click();
    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("menuitem", { name: "Export Template" }).click()]);
    expect(download.suggestedFilename()).toBe("ivr-flow-template.json");
    const path = join(ARTEFACTS, "autoflow-export.json");
    await download.saveAs(path);
    const text = readFileSync(path, "utf8");
    const file = JSON.parse(text);
    expect(file.nodes.map((node: { id: string }) => node.id).sort()).toEqual((await nodeIds()).sort());
    expect(Object.keys(file.edges[0]).sort()).toEqual(["data", "id", "source", "target", "type"]);

    await page.reload();
    await page.getByTestId("flow-node-start").waitFor();
    expect(await nodeIds()).toEqual(["end", "start"]);
    await page.getByTestId("template-file").setInputFiles({ name: "flow.json", mimeType: "application/json", buffer: Buffer.from(text) });
    await page.getByText("Please leave a message after the tone").waitFor();
    expect(await edgeCount()).toBe(2);

    await page
      .getByTestId("template-file")
      .setInputFiles({ name: "bad.json", mimeType: "application/json", buffer: Buffer.from('{"nodes": []}') });
    await page.waitForTimeout(200);
    expect(await edgeCount()).toBe(2);
  });

  it("edits a voicemail node from the settings panel beside a time rule", async () => {
    await addOnEdge("edge-1", "Time Rule");
    const rule = await ruleId();
    await addOnEdge(`${rule}-connector-to-end`, "Voicemail");
    const voicemail = page.locator(".react-flow__node").filter({ hasText: "Please leave a message" });
    await voicemail.click();
    const panel = page.getByRole("complementary", { name: "Node Settings" });
    await panel.getByLabel("Node Title").fill("After hours box");
    await panel.getByLabel("Max Duration (seconds)").fill("120");
    await voicemail.getByText("After hours box").waitFor();
    await page.locator(".react-flow__controls-fitview").click();
    await page.waitForTimeout(900);
    await page.screenshot({ path: join(ARTEFACTS, "autoflow.png") });
  });
});
