import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Locator, Page } from "playwright-core";
import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";

const ARTEFACTS = join(import.meta.dirname, "..", "..", "artifacts");
const LONG_NAME = "Northwind Traders International Holdings and Logistics Group";

const suite = useBrowserSuite();
const { url } = suite;
let page: Page;

async function box(locator: Locator) {
  const found = await locator.boundingBox();
  if (!found) throw new Error("element is not shown");
  return found;
}

/**
 * What reaches past the right edge of `container`: boxes, text overflowing a box that does not clip it
 * (that widens the container's scroll width) and boxes that scroll sideways. Text a box cuts off is fine.
 */
function spillsPast(container: Locator): Promise<string[]> {
  return container.evaluate((root) => {
    const edge = root.getBoundingClientRect().right + 0.5;
    const name = (element: Element) => `${element.tagName.toLowerCase()} "${(element.textContent ?? "").trim().slice(0, 30)}"`;
    const found = root.scrollWidth > root.clientWidth ? [`text or boxes widen ${name(root)} to ${root.scrollWidth}px`] : [];
    for (const element of root.querySelectorAll("*")) {
      if (element.getBoundingClientRect().right > edge) found.push(`${name(element)} ends past the edge`);
      const sideways = ["auto", "scroll"].includes(getComputedStyle(element).overflowX);
      if (sideways && element.scrollWidth > element.clientWidth) found.push(`${name(element)} scrolls sideways`);
    }
    return found;
  });
}

/** Opens the dashboard signed in as an admin of the given companies, the first one primary. */
async function openDashboard(companies: string[]) {
  fakeBackend.me = makeUser("ADMIN", ALL_ADMIN_PERMISSIONS);
  fakeBackend.companies = companies.map((name, index) => ({ id: index + 1, name, is_primary: index === 0 }));
  await page.goto(url("/unauthorized"));
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(url("/dashboard/admin/members"));
  await page.getByTestId("splash").waitFor({ state: "detached" });
}

beforeAll(() => mkdirSync(ARTEFACTS, { recursive: true }));

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});

describe("dashboard frame", () => {
  it.each([
    { companies: [LONG_NAME], shot: "layout-sheet-one-company.png" },
    { companies: [LONG_NAME, "Contoso"], shot: "layout-sheet-long-company.png" },
  ])("keeps a $companies.length-company sheet within its width at phone size", async ({ companies, shot }) => {
    expect(LONG_NAME).toHaveLength(60);
    await page.setViewportSize({ width: 390, height: 844 });
    await openDashboard(companies);
    await page.getByRole("button", { name: "Toggle Sidebar" }).click();
    const sheet = page.getByRole("dialog", { name: "Navigation" });
    await sheet.getByRole("navigation", { name: "Main" }).waitFor();

    expect(await spillsPast(sheet)).toEqual([]);

    const close = sheet.getByRole("button", { name: "Close" });
    const closeBox = await box(close);
    const name = await box(sheet.getByText(LONG_NAME));
    expect(name.x + name.width).toBeLessThanOrEqual(closeBox.x);
    const onTop = await close.evaluate((button) => {
      const { x, y, width, height } = button.getBoundingClientRect();
      const hit = document.elementFromPoint(x + width / 2, y + height / 2);
      return hit !== null && button.contains(hit);
    });
    expect(onTop).toBe(true);
    await page.screenshot({ path: join(ARTEFACTS, shot) });
  });

  it("keeps the collapsed rail 48 px wide with two companies and offers the switch from an icon", async () => {
    await openDashboard([LONG_NAME, "Contoso"]);
    await page.getByRole("button", { name: "Toggle Sidebar" }).click();
    const rail = page.getByTestId("sidebar");
    expect(await rail.getAttribute("data-state")).toBe("collapsed");
    // The rail animates its width for 200 ms.
    await expect.poll(async () => (await box(rail)).width, { timeout: 3000 }).toBe(48);

    expect(await spillsPast(rail)).toEqual([]);

    const switcher = rail.getByRole("button", { name: LONG_NAME });
    await switcher.hover();
    await page.getByRole("tooltip", { name: LONG_NAME }).waitFor();
    await page.screenshot({ path: join(ARTEFACTS, "layout-collapsed-rail.png") });
    await switcher.click();
    const menu = page.getByRole("menu");
    await menu.getByRole("menuitem", { name: "Contoso" }).waitFor();
    expect(await menu.getByText("Companies").isVisible()).toBe(true);
  });
});

describe("sign-in page", () => {
  it("draws the store badges at 132 by 44 from images that need no font", async () => {
    await page.goto(url("/login"));
    const badges = page.getByRole("img", { name: /App Store|Google Play|Windows/ });
    await badges.first().waitFor();
    expect(await badges.count()).toBe(3);
    for (const badge of await badges.all()) {
      const shown = await badge.evaluate((image: HTMLImageElement) => ({
        loaded: image.complete && image.naturalWidth > 0,
        width: image.getBoundingClientRect().width,
        height: image.getBoundingClientRect().height,
      }));
      expect(shown).toEqual({ loaded: true, width: 132, height: 44 });
    }
    for (const file of ["app-store-badge.svg", "google-play-badge.svg", "windows-download-badge.svg"]) {
      const svg = await (await page.request.get(url(`/${file}`))).text();
      expect(svg).not.toMatch(/<text|font-family/);
    }
    const block = page.getByText("Get the app!").locator("..").locator("..");
    await block.screenshot({ path: join(ARTEFACTS, "signin-badges.png") });
  });
});
