import type { Page } from "playwright-core";
import { beforeEach, describe, expect, it } from "vitest";
import { companiesBackend, makeCompany } from "@/testing/fakeBackend/companies";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeAccount, makeMailLog, smtpBackend } from "@/testing/fakeBackend/smtp";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { artifact, bodiesAt } from "./settingsSession";

const suite = useBrowserSuite();
let page: Page;

const USER_PATH = "/smtp/company-smtp-user/1";
const writes = () => fakeBackend.requests.filter((r) => r.method !== "GET").map((r) => `${r.method} ${r.path}`);
const toast = (text: string) => page.locator("[data-sonner-toast]").filter({ hasText: text }).waitFor();
const accountDialog = () => page.getByRole("dialog", { name: "Email Service Account - Acme Corp" });

beforeEach(async () => {
  resetFakeBackend();
  companiesBackend.companies = [makeCompany(1, { name: "Acme Corp", identifier: "Acme Corp!" })];
  page = await suite.freshPage();
  page.setDefaultTimeout(10_000);
});

async function openAccount(permissions = ALL_ADMIN_PERMISSIONS) {
  fakeBackend.me = makeUser("ADMIN", permissions);
  await page.setViewportSize({ width: 1400, height: 1000 });
  await page.goto(suite.url("/unauthorized"));
  await page.evaluate((user) => localStorage.setItem("user", user), JSON.stringify(fakeBackend.me));
  await page.goto(suite.url("/dashboard/admin/companies?companyId=1"));
  await page.getByTestId("splash").waitFor({ state: "detached" });
  await page.getByRole("button", { name: "Manage Email Service Account" }).click();
  await accountDialog().waitFor();
}

describe("company email account", () => {
  it("creates an account from the cleaned identifier and the chosen domain", async () => {
    smtpBackend.availableDomains = ["mail.example.net", "relay.example.org"];
    await openAccount();
    await accountDialog().getByText("There is no email service account configured for this company.").waitFor();
    await page.getByRole("button", { name: "Create Email Service Account" }).click();

    const create = page.getByRole("dialog", { name: "Create Email Service Account" });
    const userName = create.getByPlaceholder("username");
    await create.getByText("Preview: acmecorp@mail.example.net").waitFor();
    await userName.fill("");
    await userName.pressSequentially("Front Desk#1");
    expect(await userName.inputValue()).toBe("frontdesk1");
    await create.getByRole("combobox", { name: "Domain" }).click();
    await page.getByRole("option", { name: "relay.example.org" }).click();
    await create.getByText("Preview: frontdesk1@relay.example.org").waitFor();
    smtpBackend.accountAnswers.create = { status: 409, body: { detail: "Address already taken" } };
    await create.getByRole("button", { name: "Create Account" }).click();
    const failure = page.locator("[data-sonner-toast]").filter({ hasText: "Address already taken" });
    await failure.getByRole("button", { name: "Close toast" }).waitFor();
    expect(await create.isVisible()).toBe(true);

    delete smtpBackend.accountAnswers.create;
    await create.getByRole("button", { name: "Create Account" }).click();

    await toast("Account created");
    await accountDialog().waitFor({ state: "detached" });
    expect(bodiesAt(USER_PATH)).toEqual([{ username: "frontdesk1@relay.example.org" }, { username: "frontdesk1@relay.example.org" }]);
    await page.getByRole("button", { name: "Manage Email Service Account" }).click();
    await accountDialog().getByText("frontdesk1@relay.example.org").waitFor();
    await accountDialog().getByText("No SSL/TLS").waitFor();
  });

  it("keeps the reset question open when the reset fails, and closes it when it works", async () => {
    smtpBackend.accounts[1] = makeAccount("acme@mail.example.net");
    smtpBackend.accountAnswers.reset = { status: 200, body: { success: false, message: "IT Glue is down" } };
    await openAccount();
    await accountDialog().getByRole("button", { name: "Reset Password" }).click();
    const question = page.getByRole("dialog", { name: "Reset Password" });
    await question.getByRole("button", { name: "Reset", exact: true }).click();
    await toast("Failed to reset password. Please try again.");
    expect(await question.isVisible()).toBe(true);

    delete smtpBackend.accountAnswers.reset;
    await question.getByRole("button", { name: "Reset", exact: true }).click();
    await toast("Password reset successfully. New password saved in IT Glue and SMTP user updated.");
    await question.waitFor({ state: "detached" });
    expect(writes()).toEqual([`POST ${USER_PATH}/reset-password`, `POST ${USER_PATH}/reset-password`]);
  });

  it("checks domains as typed, sends them cleaned and shows the server's errors", async () => {
    smtpBackend.accounts[1] = makeAccount("acme@mail.example.net");
    await openAccount();
    await accountDialog().getByRole("button", { name: "Edit" }).click();
    const edit = page.getByRole("dialog", { name: "Edit Allowed Company Domains" });
    const box = edit.getByRole("textbox", { name: "Allowed Company Domains" });
    await box.fill("acme.com");
    const errors = edit.getByRole("list", { name: "Allowed company domains errors" });
    await errors.getByText("Invalid format at position 1: 'acme.com'.", { exact: false }).waitFor();
    expect(await edit.getByRole("button", { name: "Save Changes" }).isDisabled()).toBe(true);

    smtpBackend.accountAnswers.domains = {
      status: 200,
      body: { success: false, message: "Invalid allowed company domains format", errors: ["@acme.com is owned by another company"] },
    };
    await box.fill(" @acme.com ,, @acme.org , ");
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await errors.getByText("@acme.com is owned by another company").waitFor();
    await toast("Please fix the validation errors below.");
    expect(bodiesAt(`${USER_PATH}/allowed-company-domains`)).toEqual([{ allowed_company_domains: "@acme.com, @acme.org" }]);
    expect(await edit.isVisible()).toBe(true);
  });

  it("switches DKIM signing and shows the company's DNS record", async () => {
    smtpBackend.accounts[1] = makeAccount("acme@mail.example.net", { allowed_company_domains: "@acme.com" });
    smtpBackend.dkim = {
      record_type: "TXT",
      records: [{ record_name: "mail._domainkey.acme.com", domain: "acme.com" }],
      record_value: "v=DKIM1; p=KEY",
    };
    await openAccount();
    const dkimSwitch = accountDialog().getByRole("switch", { name: "DKIM Signing" });
    await dkimSwitch.click();
    await toast("DKIM signing enabled successfully.");
    expect(await dkimSwitch.getAttribute("aria-checked")).toBe("true");
    expect(bodiesAt(`${USER_PATH}/dkim-signing`)).toEqual([{ allow_dkim_signing: true }]);

    smtpBackend.accountAnswers.dkim = { status: 500, body: { detail: "boom" } };
    await dkimSwitch.click();
    await toast("Failed to update DKIM signing setting");
    expect(await dkimSwitch.getAttribute("aria-checked")).toBe("true");

    await accountDialog().getByRole("button", { name: "View DNS Record" }).click();
    const record = page.getByRole("dialog", { name: "Company DKIM DNS Record Configuration" });
    await record.getByText("v=DKIM1; p=KEY").waitFor();
    await record.getByText("This DNS record is specific to the allowed company domains: @acme.com").waitFor();
    expect(fakeBackend.requests.some((r) => r.path === "/smtp/company-dkim-dns-record/1")).toBe(true);
  });

  it("opens the logs of this account only, in place of the account dialog", async () => {
    smtpBackend.accounts[1] = makeAccount("acme@mail.example.net");
    smtpBackend.logs = [
      makeMailLog(1, { user_username: "acme@mail.example.net", subject: "Acme invoice" }),
      makeMailLog(2, { user_username: "other@mail.example.net", subject: "Other invoice" }),
    ];
    await openAccount();
    await accountDialog().getByRole("button", { name: "Show Logs" }).click();
    const logs = page.getByRole("dialog", { name: "Email Service Account Logs - Acme Corp" });
    await logs.getByText("SMTP mail logs for acme@mail.example.net").waitFor();
    await logs.getByText("Acme invoice").waitFor();
    expect(await logs.getByText("Other invoice").count()).toBe(0);
    expect(await accountDialog().count()).toBe(0);
    const query = fakeBackend.requests.filter((r) => r.path === "/smtp/mail-logs").at(-1)?.query ?? "";
    expect(new URLSearchParams(query).get("user_username")).toBe("acme@mail.example.net");
    await page.screenshot({ path: artifact("company-email-account-logs.png") });
  });

  it("shows the password to a relay manager and blocks the password actions for anyone else", async () => {
    smtpBackend.accounts[1] = makeAccount("acme@mail.example.net", { allowed_company_domains: "@acme.com" });
    smtpBackend.passwords[1] = "s3cret-value";
    await openAccount();
    await accountDialog().getByRole("button", { name: "Show Password" }).click();
    const password = page.getByRole("dialog", { name: "Email Service Account Password" });
    await password.getByText("s3cret-value").waitFor();
    await page.screenshot({ path: artifact("company-email-account.png") });
    await password.getByRole("button", { name: "Close" }).last().click();
    await password.waitFor({ state: "detached" });

    await openAccount(ALL_ADMIN_PERMISSIONS.filter((permission) => permission !== "smtp_settings_manage"));
    for (const name of ["Reset Password", "Show Password"]) {
      expect(await accountDialog().getByRole("button", { name }).isDisabled()).toBe(true);
      const holder = accountDialog()
        .getByTestId("blocked-action")
        .filter({ has: page.getByRole("button", { name }) });
      await holder.focus();
      await expect.poll(() => holder.getAttribute("data-state")).toMatch(/open/);
      await page.getByRole("tooltip").getByText("You do not have permission to manage this account's password").waitFor();
    }
    expect(await accountDialog().getByRole("button", { name: "Edit" }).isDisabled()).toBe(true);
    expect(await accountDialog().getByRole("switch", { name: "DKIM Signing" }).isDisabled()).toBe(true);
    expect(await accountDialog().getByRole("button", { name: "Show Logs" }).isDisabled()).toBe(false);
    expect(fakeBackend.requests.filter((r) => r.path === `${USER_PATH}/password`)).toHaveLength(1);
  });
});
