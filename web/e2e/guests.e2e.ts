import type { Page } from "playwright-core";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { companiesBackend, makeCompany } from "@/testing/fakeBackend/companies";
import { guestsBackend, makeGuest, makeGuestReport } from "@/testing/fakeBackend/guests";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { bodiesAt, openSignedIn, until } from "./signedInPage";

const suite = useBrowserSuite();
let page: Page;
const dialog = (title: string) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: title, exact: true }) });
const lastCompanyQuery = () => Object.fromEntries(new URLSearchParams(companiesBackend.queries.at(-1)));

beforeEach(async () => {
  resetFakeBackend();
  guestsBackend.guests = [makeGuest(1, "Ann Guest"), makeGuest(2, "Ben Visitor")];
  page = await suite.freshPage();
  await openSignedIn(page, suite.url, makeUser("ADMIN", ALL_ADMIN_PERMISSIONS), "/dashboard/admin/guests");
  await page.getByRole("row", { name: /Ann Guest/ }).waitFor();
});
afterEach(async () => {
  await page?.close();
});

describe("guests", () => {
  it("pages and sorts the companies of the edit dialog, then attaches the guest", async () => {
    companiesBackend.companies = Array.from({ length: 12 }, (_, index) =>
      makeCompany(index + 1, { name: `Company ${String.fromCharCode(65 + index)}` }),
    );
    await page
      .getByRole("row", { name: /Ann Guest/ })
      .getByTitle("Edit guest")
      .click();
    const edit = dialog("Ann Guest");
    await edit.getByText("Select a company to associate with this guest user.").waitFor();
    await edit.getByText("Page 1 of 1").waitFor();
    expect(lastCompanyQuery()).toEqual({
      page: "1",
      page_size: "20",
      search: "",
      sort_by: "id",
      sort_order: "desc",
      exclude_catch_all: "true",
    });

    await edit.getByLabel("Rows per page").selectOption("5");
    await edit.getByText("Page 1 of 3").waitFor();
    await edit.getByRole("button", { name: "Next" }).click();
    await edit.getByText("Page 2 of 3").waitFor();
    expect(lastCompanyQuery()).toMatchObject({ page: "2", page_size: "5" });

    const name = edit.getByRole("columnheader").getByRole("button", { name: "Name" });
    for (const expected of [
      { sort_by: "name", sort_order: "asc" },
      { sort_by: "name", sort_order: "desc" },
      { sort_by: "id", sort_order: "desc" },
    ]) {
      const before = companiesBackend.queries.length;
      await name.click();
      await until(() => companiesBackend.queries.length > before, "the sorted page");
      expect(lastCompanyQuery()).toMatchObject(expected);
    }
    expect(await edit.getByRole("button", { name: "Save Changes" }).isDisabled()).toBe(true);
    await edit.getByRole("row", { name: /Company E/ }).click();
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("Company updated successfully").waitFor();
    expect(bodiesAt("/guests/guest-1")).toEqual([{ company_id: 5 }]);
    await page.getByRole("row", { name: /Ann Guest/ }).waitFor({ state: "detached" });
  });

  it("keeps the edit dialog open with the back end's reason when attaching fails", async () => {
    companiesBackend.companies = [makeCompany(3, { name: "Closed Co" })];
    guestsBackend.patchStatus = 400;
    await page
      .getByRole("row", { name: /Ann Guest/ })
      .getByTitle("Edit guest")
      .click();
    const edit = dialog("Ann Guest");
    await edit.getByRole("row", { name: /Closed Co/ }).click();
    await edit.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("Company is closed to guests").waitFor();
    expect(await edit.isVisible()).toBe(true);
  });

  it("reads Page 1 of 1 with the rows choice and Next disabled when there are no companies", async () => {
    await page
      .getByRole("row", { name: /Ben Visitor/ })
      .getByTitle("Edit guest")
      .click();
    const edit = dialog("Ben Visitor");
    await edit.getByText("Page 1 of 1").waitFor();
    expect(await edit.getByLabel("Rows per page").isDisabled()).toBe(true);
    expect(await edit.getByRole("button", { name: "Next" }).isDisabled()).toBe(true);
  });

  it("generates the analysis report and shows its sections, texts as plain text", async () => {
    await page
      .getByRole("row", { name: /Ann Guest/ })
      .getByTitle("Generate guest analysis report")
      .click();
    const before = dialog("Generate Guest Analysis Report");
    await before.getByText("Domain-based company matching").waitFor();
    await before.getByRole("button", { name: "Generate Report" }).click();
    await page.getByText("Guest analysis report generated successfully").waitFor();
    const report = dialog("Guest Analysis Report");
    await report.getByText("Ann Guest (ann@gmail.test)").waitFor();
    expect(await report.getByTestId("recommendation").allTextContents()).toEqual([
      "Create a ConnectWise contact",
      "Check the company domain",
    ]);

    await report.getByRole("button", { name: "▶ Domain Analysis" }).click();
    await report.getByText("<b>gmail.test</b> is a public domain", { exact: true }).waitFor();
    expect(await report.getByText("Company Match:").count()).toBe(0);
    await report.getByRole("button", { name: "▼ Domain Analysis" }).waitFor();
    await report.getByRole("button", { name: "▶ Company Restrictions" }).click();
    await report.getByText("Registration: Restricted").waitFor();
    await report.getByText("Login: Allowed").waitFor();
    await report.getByText("User Type: GUEST").waitFor();
    await report.getByText("Primary Contact: Ann Guest").waitFor();
    expect(await report.getByText("Primary Company:").count()).toBe(0);
    await report.getByRole("button", { name: "Close" }).first().waitFor();
  });

  it("says so when a report has no recommendations, and deletes a guest", async () => {
    expect(guestsBackend.queries[0]).toBe("page=1&page_size=20&sort_by=join_date&sort_order=desc");
    guestsBackend.report = makeGuestReport({ recommendations: [] });
    await page
      .getByRole("row", { name: /Ben Visitor/ })
      .getByTitle("Generate guest analysis report")
      .click();
    await dialog("Generate Guest Analysis Report").getByRole("button", { name: "Generate Report" }).click();
    await dialog("Guest Analysis Report").getByText("No specific recommendations.").waitFor();
    await page.keyboard.press("Escape");

    await page
      .getByRole("row", { name: /Ben Visitor/ })
      .getByTitle("Delete guest")
      .click();
    await dialog("Delete Guest").getByRole("button", { name: "Delete" }).click();
    await page.getByText("Guest deleted successfully").waitFor();
    await page.getByRole("row", { name: /Ben Visitor/ }).waitFor({ state: "detached" });
  });
});
