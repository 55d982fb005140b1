import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeMailLog, makeSmartHost, smtpBackend } from "@/testing/fakeBackend/smtp";
import { useBrowserSuite } from "./browserSuite";
import { asksBeforeUnload, cancelLeaving, leaveAnswering, menuEntry } from "./leaveQuestion";
import { artifact, bodiesAt, openAsAdmin, toastTexts } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;

beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
  await page.setViewportSize({ width: 1400, height: 1000 });
  page.setDefaultTimeout(10_000);
});

const open = (path = "/dashboard/admin/settings/smtp") => openAsAdmin(page, suite.url, path);
const listField = (label: string) => page.getByRole("group", { name: label });

async function addEntry(label: string, entry: string) {
  await listField(label).getByRole("textbox").fill(entry);
  await listField(label).getByRole("button", { name: "Add" }).click();
}

describe("configuration", () => {
  it("refuses a bad listen address with its field errors and one toast, then saves the cleaned lists", async () => {
    await open();
    await page.getByText("Default configuration displayed.").waitFor();
    await addEntry("Listen Addresses", "TLS://0.0.0.0:465");
    await listField("Listen Addresses").getByText("Item already exists").waitFor();
    await addEntry("Listen Addresses", "tls://0.0.0.0:99999");
    await addEntry("Allowed Domains", "@example.org");
    await page.getByText("Unsaved changes").waitFor();
    await page.getByRole("button", { name: "Save Configuration" }).click();

    const errors = page.getByRole("list", { name: "Listen Addresses errors" });
    await errors.getByText("Invalid port number at position 3: '99999'. Must be between 1 and 65535").waitFor();
    expect(await toastTexts(page)).toEqual([
      "Listen addresses validation failed: Invalid listen address at position 3: 'tls://0.0.0.0:99999'. Expected format: protocol://host:port or host:port",
    ]);
    expect(bodiesAt("/smtp/config")).toEqual([]);
    await page.getByText("General Configuration").scrollIntoViewIfNeeded();
    await page.screenshot({ path: artifact("smtp-configuration.png") });

    await listField("Listen Addresses").getByRole("button", { name: "Remove tls://0.0.0.0:99999" }).click();
    await page.getByRole("button", { name: "Save Configuration" }).click();
    await page.getByRole("button", { name: "Update Configuration" }).waitFor();
    expect(bodiesAt("/smtp/config")).toEqual([
      expect.objectContaining({
        listen_addresses: "starttls://0.0.0.0:587 tls://0.0.0.0:465",
        allowed_domains: "*, @example.org",
        max_message_size: 10_240_000,
      }),
    ]);
    expect(await toastTexts(page)).toContain("Configuration saved");
    expect(await page.getByText("Default configuration displayed.").count()).toBe(0);
  });

  it.each([
    ["an emptied list", "remove", "Required fields missing: Allowed networks cannot be empty"],
    ["a refused save", "refuse", "Relay is read-only"],
    ["a broken limit", "limit", "Max message size must be at least 1024 bytes"],
  ])("shows exactly one toast for %s", async (_what, how, toast) => {
    if (how === "refuse") smtpBackend.configAnswer = { status: 200, body: { success: false, message: "Relay is read-only" } };
    await open();
    await page.getByText("Default configuration displayed.").waitFor();
    if (how === "remove") {
      for (const network of ["10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16"]) {
        await listField("Allowed Networks")
          .getByRole("button", { name: `Remove ${network}` })
          .click();
      }
    }
    if (how === "limit") await page.getByLabel("Max Message Size (bytes)").fill("512");
    await page.getByRole("button", { name: "Save Configuration" }).click();
    expect(await toastTexts(page, 600)).toEqual([toast]);
  });

  it("asks before leaving the tab with unsaved changes", async () => {
    await open();
    const name = page.getByLabel("Configuration Name");
    await name.fill("edge relay");
    await page.getByRole("tab", { name: "Smart Hosts" }).click();
    const dialog = page.getByRole("alertdialog", { name: "Unsaved Changes" });
    await dialog.getByText("If you continue without saving, your changes will be lost.").waitFor();
    await dialog.getByRole("button", { name: "Cancel" }).click();
    expect(new URL(page.url()).searchParams.get("tab")).toBeNull();
    expect(await name.inputValue()).toBe("edge relay");

    await page.getByRole("tab", { name: "Logs" }).click();
    await dialog.getByRole("button", { name: "Discard Changes" }).click();
    await page.waitForURL(/tab=logs/);
    await page.getByRole("tab", { name: "Configuration" }).click();
    expect(await page.getByLabel("Configuration Name").inputValue()).toBe("default");

    await page.getByLabel("Configuration Name").fill("saved relay");
    await page.getByRole("tab", { name: "Smart Hosts" }).click();
    await dialog.getByRole("button", { name: "Save & Continue" }).click();
    await page.waitForURL(/tab=servers/);
    expect(bodiesAt("/smtp/config")).toEqual([expect.objectContaining({ name: "saved relay" })]);
  });
});

describe("leaving the page", () => {
  it("asks before edits to the configuration are left through the menu", async () => {
    await open();
    const name = page.getByLabel("Configuration Name");
    await name.fill("edge relay");
    expect(await asksBeforeUnload(page)).toBe(true);
    await cancelLeaving(page, () => menuEntry(page, "Companies").click(), name, "edge relay");
    await leaveAnswering(page, "Leave Page", () => menuEntry(page, "Companies").click());
    await page.waitForURL((address) => address.pathname === "/dashboard/admin/companies");
  });
});

describe("smart hosts", () => {
  it("sets the port from the protocol and sends the password only when one is typed", async () => {
    smtpBackend.servers = [makeSmartHost(1, { name: "Primary relay" })];
    await open("/dashboard/admin/settings/smtp?tab=servers");
    await page.getByRole("cell", { name: "Primary relay" }).waitFor();

    await page.getByRole("button", { name: "New Smart Host" }).click();
    const dialog = page.getByRole("dialog", { name: "Create Smart Host" });
    await dialog.getByLabel("Server Name *").fill("Backup relay");
    await dialog.getByLabel("Hostname *").fill("backup.example.net");
    await dialog.getByLabel("Port", { exact: true }).fill("2525");
    await dialog.getByRole("combobox", { name: "Protocol" }).click();
    await page.getByRole("option", { name: "SMTPS (TLS)" }).click();
    expect(await dialog.getByLabel("Port", { exact: true }).inputValue()).toBe("465");
    await dialog.getByLabel("Password", { exact: true }).fill("s3cret");
    await dialog.getByRole("button", { name: "Create Smart Host" }).click();
    await page.getByRole("cell", { name: "Backup relay" }).waitFor();
    expect(bodiesAt("/smtp/remote-servers")).toEqual([
      expect.objectContaining({ name: "Backup relay", protocol: "smtps", port: 465, password: "s3cret" }),
    ]);
    expect(await toastTexts(page)).toContain("Smart host created successfully");

    await page
      .getByRole("row", { name: /Primary relay/ })
      .getByRole("button", { name: "Edit Server" })
      .click();
    const edit = page.getByRole("dialog", { name: "Edit Smart Host" });
    expect(await edit.getByLabel("Password", { exact: true }).inputValue()).toBe("");
    expect(await edit.getByLabel("Server Name *").inputValue()).toBe("Primary relay");
    await edit.getByLabel("Priority").fill("9");
    await edit.getByRole("button", { name: "Update Smart Host" }).click();
    await edit.waitFor({ state: "detached" });
    const [patch] = bodiesAt("/smtp/remote-servers/1") as Record<string, unknown>[];
    expect(patch).toMatchObject({ priority: 9, name: "Primary relay" });
    expect(patch).not.toHaveProperty("password");
  });
});

describe("logs", () => {
  it("lists the mail log and opens an entry's details", async () => {
    smtpBackend.logs = [makeMailLog(1, { status: "auth_failed", user_username: null, subject: null }), makeMailLog(2)];
    await open("/dashboard/admin/settings/smtp?tab=logs");
    const row = page.getByRole("row", { name: /app1@example.net/ });
    await row.getByText("Auth Failed").waitFor();
    await row.getByText("(no subject)").waitFor();
    await row.getByText("—").waitFor();
    await row.click();
    const details = page.getByRole("dialog", { name: "SMTP Mail Log Details" });
    await details.getByText("Authentication Failed").waitFor();
    await details.getByText("(not resolved)").waitFor();
  });
});
