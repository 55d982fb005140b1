import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { integrationsBackend } from "@/testing/fakeBackend/integrations";
import { useBrowserSuite } from "./browserSuite";
import { bodiesAt, openAsAdmin, toastTexts } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;
const PERMISSIONS = ["integrations_view_itglue", "integrations_view_openwebui", "integrations_view_screenconnect"];

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
  await page.setViewportSize({ width: 1300, height: 1000 });
  page.setDefaultTimeout(10_000);
});

const requestsTo = (path: string) => fakeBackend.requests.filter((entry) => entry.path === path);
const open = (path: string) => openAsAdmin(page, suite.url, `/dashboard/admin/integrations/${path}`, PERMISSIONS);

describe("IT Glue", () => {
  it("checks the address, saves the settings and deletes them after confirmation", async () => {
    await open("itglue");
    await page.getByRole("heading", { name: "IT Glue Configuration" }).waitFor();
    await page.getByLabel("API URL").fill("ftp://glue.example.net");
    await page.getByText("Please enter a valid URL").waitFor();
    await page.getByLabel("API URL").fill("https://api.itglue.example.net");
    const key = page.getByLabel("API Key");
    await key.fill("glue-key");
    expect(await key.getAttribute("type")).toBe("password");
    await page.getByRole("button", { name: "Show value" }).click();
    expect(await key.getAttribute("type")).toBe("text");
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("ITGlue configuration saved successfully!").waitFor();
    expect(bodiesAt("/itglue/config")).toEqual([{ api_url: "https://api.itglue.example.net", api_key: "glue-key" }]);
    expect(await page.getByRole("button", { name: "Save Changes" }).isDisabled()).toBe(true);

    await page.getByRole("button", { name: "Delete Configuration" }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: "Delete Configuration" }).click();
    await page.getByText("ITGlue configuration deleted successfully!").waitFor();
    expect(await page.getByLabel("API URL").inputValue()).toBe("");
  });
});

describe("OpenWebUI", () => {
  it("splits a pasted trigger address, keeps testing off until saved, then sends a test event", async () => {
    integrationsBackend.openWebUi = { base_url: "https://ai.example.net/api/v1/automations", trigger_token: "old", is_enabled: true };
    integrationsBackend.testEvent = { success: false, status_code: 502, detail: "Bad gateway" };
    await open("openwebui");
    const base = page.getByLabel("Base URL");
    await page.waitForFunction(() => (document.querySelector("#config-base_url") as HTMLInputElement | null)?.value !== "");
    const test = page.getByRole("button", { name: "Send Test Event" });
    expect(await test.isDisabled()).toBe(false);

    await base.fill("https://ai.example.net/api/v1/automations/trigger/tok-42/");
    await page.getByLabel("Trigger Token").focus();
    await page.getByText("Detected a full trigger URL — split it into Base URL and Trigger Token").waitFor();
    expect(await base.inputValue()).toBe("https://ai.example.net/api/v1/automations");
    expect(await page.getByLabel("Trigger Token").inputValue()).toBe("tok-42");
    expect(await test.isDisabled()).toBe(true);
    expect(await test.getAttribute("title")).toBe("Save your changes before testing");

    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("OpenWebUI configuration saved successfully!").waitFor();
    expect(bodiesAt("/openwebui/config")).toEqual([
      { base_url: "https://ai.example.net/api/v1/automations", trigger_token: "tok-42", is_enabled: true },
    ]);
    await test.click();
    await page.getByText("OpenWebUI responded with HTTP 502: Bad gateway").waitFor();
  });

  it("leaves event delivery off in the emptied form after a delete", async () => {
    await open("openwebui");
    const delivery = page.getByRole("switch", { name: "Enable event delivery" });
    expect(await delivery.getAttribute("aria-checked")).toBe("true");
    await page.getByRole("button", { name: "Delete Configuration" }).click();
    await page.getByRole("alertdialog").getByRole("button", { name: "Delete Configuration" }).click();
    await page.getByText("OpenWebUI configuration deleted successfully!").waitFor();
    expect(await delivery.getAttribute("aria-checked")).toBe("false");
  });
});

describe("Secret Inventory", () => {
  it("sorts the secrets in the page and syncs them", async () => {
    integrationsBackend.secrets = [
      { name: "db-password", enabled: true, expires_on: "2026-06-01T00:00:00Z", expiration_status: "healthy" },
      { name: "api-token", enabled: false, expires_on: null, expiration_status: "no_expiry" },
    ];
    integrationsBackend.afterSync = [{ name: "cert-key", enabled: true, expires_on: "2025-01-01T00:00:00Z", expiration_status: "expired" }];
    await open("keyvault");
    const names = () => page.locator("tbody tr td:first-child").allInnerTexts();
    await page.getByRole("cell", { name: "api-token" }).waitFor();
    expect(await names()).toEqual(["api-token", "db-password"]);
    await page.getByRole("button", { name: "Sync Now" }).click();
    await page.getByText("Synced 1 secret(s) from Key Vault").waitFor();
    await page.getByRole("cell", { name: "cert-key" }).waitFor();
    expect(await names()).toEqual(["api-token", "cert-key", "db-password"]);
    await page.getByText("Expired", { exact: true }).waitFor();
    await page.getByText("Last synced:").waitFor();
    expect(await toastTexts(page, 0)).toContain("Synced 1 secret(s) from Key Vault");
  });
});

describe("ScreenConnect", () => {
  it("masks the integration key and saves device settings with a searched product", async () => {
    integrationsBackend.screenConnect = {
      screenconnect_url: "https://sc.example.net",
      extension_id: "ext",
      username: "svc",
      password: "pw",
      integration_key: "int-key",
    };
    integrationsBackend.configurationTypes = [
      { id: 5, name: "Workstation" },
      { id: 6, name: "Retired", inactive_flag: true },
    ];
    integrationsBackend.agreementTypes = [
      { id: 1, name: "Managed" },
      { id: 2, name: "Block Hours" },
      { id: 3, name: "Break Fix" },
    ];
    integrationsBackend.deviceSettings = {
      success: true,
      default_configuration_type: 5,
      product_id: null,
      allowed_agreement_types: ["2", "legacy"],
    };
    integrationsBackend.products = [{ id: 40, name: "Remote Support Seat", identifier: "RSS", price: 12.5 }];
    await open("screenconnect");
    const key = page.getByLabel("Integration Key");
    await expect.poll(() => key.inputValue()).toBe("int-key");
    expect(await key.getAttribute("type")).toBe("password");

    await page.getByRole("tab", { name: "Device Settings" }).click();
    await page.getByText("Selected 1 of 3").waitFor();
    await page.getByRole("button", { name: "Break Fix" }).click();
    const search = page.getByPlaceholder("Search for a product...");
    await search.fill("Re");
    await page.waitForTimeout(800);
    expect(requestsTo("/connectwise/products")).toHaveLength(0);
    await search.fill("Remote");
    await page.getByText("Found 1 products matching your search").waitFor();
    expect(requestsTo("/connectwise/products")).toHaveLength(1);
    await page.getByRole("combobox", { name: "Product" }).click();
    await page.getByRole("option", { name: "Remote Support Seat (RSS)" }).click();
    await page.getByText("Price: $12.50").waitFor();
    await page.getByRole("button", { name: "Save Device Settings" }).click();
    await page.getByText("Device settings saved successfully").waitFor();
    expect(bodiesAt("/screenconnect/device-settings")).toEqual([
      { default_configuration_type: 5, product_id: 40, allowed_agreement_types: ["2", "3"] },
    ]);
  });
});
