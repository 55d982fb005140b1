import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import type { QuestionRecord } from "@/features/surveys/surveyRecords";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeSurveyResponse, makeSurveyTemplate, surveysBackend } from "@/testing/fakeBackend/surveys";
import { timeOffBackend } from "@/testing/fakeBackend/timeOff";
import { makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
import { asksBeforeUnload, cancelLeaving, leaveAnswering, menuEntry } from "./leaveQuestion";
import { bodyOf, NOW, openAs } from "./timeOffPages";

const ARTIFACTS = join(import.meta.dirname, "..", "..", "artifacts");
const suite = useBrowserSuite();
const { url } = suite;
let page: Page;

const QUESTIONS: QuestionRecord[] = [
  { id: 11, type: "scale_3", text: "How happy are you with the fix?", category_name: "Resolution", display_order: 0 },
  {
    id: 12,
    type: "scale_5",
    text: "The technician explained things well.",
    category_name: "Communication",
    display_order: 1,
    options: ["Strongly Agree", "Agree", "Neutral", "Disagree", "Strongly Disagree"],
  },
  { id: 13, type: "free_text", text: "Anything else?", category_name: "General", display_order: 2 },
];

beforeAll(() => mkdirSync(ARTIFACTS, { recursive: true }));
beforeEach(async () => {
  resetFakeBackend();
  page = await suite.freshPage();
});
afterEach(async () => {
  await page?.close();
});

describe("respondent forms", () => {
  it("sends the answered questions with the link's details and thanks the client", async () => {
    surveysBackend.templates = [makeSurveyTemplate(1, { name: "Post-Ticket Satisfaction", slug: "post-ticket", questions: QUESTIONS })];
    await page.setViewportSize({ width: 900, height: 1000 });
    await page.goto(url("/survey/post-ticket?firstName=Dana&lastName=Reyes&email=dana%40client.test&ticket=00123"));
    await page.getByRole("heading", { name: "Post-Ticket Satisfaction" }).waitFor();
    const submit = page.getByRole("button", { name: "Submit Feedback" });
    expect(await submit.isDisabled()).toBe(true);

    const happy = page.getByRole("button", { name: "Happy" });
    await happy.click();
    expect(await submit.isDisabled()).toBe(false);
    await happy.click();
    expect(await submit.isDisabled()).toBe(true);
    await page.getByRole("button", { name: "Neutral" }).click();
    await page.getByRole("radio", { name: "Agree", exact: true }).click();
    await page.waitForTimeout(600);
    await page.screenshot({ path: join(ARTIFACTS, "survey-public.png"), fullPage: true });

    await submit.click();
    await page.getByRole("heading", { name: "Thank You!" }).waitFor();
    await page.getByText("You can close this tab now. We appreciate your feedback!").waitFor();
    expect(bodyOf("/surveys/post-ticket/submit")).toEqual({
      ticket: 123,
      email: "dana@client.test",
      first_name: "Dana",
      last_name: "Reyes",
      answers: [
        { question_id: 11, value: "neutral" },
        { question_id: 12, value: "Agree" },
      ],
    });
  });

  it("keeps the form and says so when the link has no ticket", async () => {
    surveysBackend.templates = [makeSurveyTemplate(1, { slug: "post-ticket", questions: QUESTIONS })];
    await page.goto(url("/survey/post-ticket?email=dana%40client.test"));
    await page.getByRole("button", { name: "Sad" }).click();
    await page.getByRole("button", { name: "Submit Feedback" }).click();
    await page.getByText("Failed to submit survey. Please try again.").waitFor();
    expect(await page.getByRole("button", { name: "Submit Feedback" }).isVisible()).toBe(true);
    expect(bodyOf("/surveys/post-ticket/submit")).toBeUndefined();
  });

  it("shows a missing survey as not found", async () => {
    await page.goto(url("/survey/nope"));
    await page.getByRole("heading", { name: "Survey Not Found" }).waitFor();
  });

  it("sends a tech survey with only the ticket and goes back 3000 ms after success", async () => {
    surveysBackend.templates = [
      makeSurveyTemplate(2, { name: "Tech Debrief", slug: "tech-debrief", respondent_role: "tech", questions: QUESTIONS }),
    ];
    await page.clock.install({ time: NOW });
    await openAs(page, url, makeUser("MEMBER"), "/dashboard/support", null);
    await page.goto(url("/tech-survey/tech-debrief?ticket=77"));
    await page.getByRole("heading", { name: "Tech Debrief" }).waitFor();
    await page.getByLabel("Anything else?").fill("Customer was great");
    await page.getByRole("button", { name: "Submit Feedback" }).click();
    await page.getByRole("heading", { name: "Submitted!" }).waitFor();
    await page.getByText("Returning to where you left off…").waitFor();
    expect(bodyOf("/surveys/tech-debrief/submit")).toEqual({ ticket: 77, answers: [{ question_id: 13, value: "Customer was great" }] });
    await page.clock.runFor(2900);
    expect(new URL(page.url()).pathname).toBe("/tech-survey/tech-debrief");
    await page.clock.runFor(200);
    await page.waitForURL((address) => address.pathname !== "/tech-survey/tech-debrief");
  });
});

const admin = () => makeUser("ADMIN", [], { uuid: "user-admin" });
const categories = () => [
  { id: 1, name: "Resolution", is_active: true, created: "2026-01-02T10:00:00Z" },
  { id: 2, name: "Speed", is_active: true, created: "2026-01-03T10:00:00Z" },
];

describe("survey editor", () => {
  it("creates a template and returns to the list", async () => {
    surveysBackend.categories = categories();
    await openAs(page, url, admin(), "/dashboard/admin/settings/surveys/new");
    await page.getByRole("heading", { name: "Create Survey" }).waitFor();
    await page.getByLabel("Survey Name").fill("Post-Ticket Survey!");
    expect(await page.getByLabel("URL Slug").inputValue()).toBe("post-ticket-survey");
    await page.getByRole("button", { name: "Create Survey" }).click();
    await page.getByText("Please fix 1 error before saving").waitFor();
    await page.getByText("At least one question is required").waitFor();

    await page.getByRole("button", { name: "Add Question" }).click();
    await page.getByLabel("Question 1 text").fill("Was the problem solved?");
    await page.getByRole("combobox", { name: "Question 1 type" }).click();
    await page.getByRole("option", { name: "Multiple Choice" }).click();
    expect(await page.getByLabel("Question 1 option 2").inputValue()).toBe("Agree");
    await page.getByRole("combobox", { name: "Question 1 category" }).click();
    await page.getByRole("option", { name: "Speed" }).click();
    await page.getByRole("button", { name: "Create Survey" }).click();
    await page.getByText("Survey created").waitFor();
    await page.waitForURL(
      (address) => address.pathname === "/dashboard/admin/settings/general" && address.searchParams.get("tab") === "surveys",
    );
    expect(bodyOf("/surveys/templates")).toEqual({
      name: "Post-Ticket Survey!",
      slug: "post-ticket-survey",
      respondent_role: "client",
      questions: [
        {
          type: "scale_5",
          text: "Was the problem solved?",
          category_id: 2,
          display_order: 0,
          options: ["Strongly Agree", "Agree", "Neutral", "Disagree", "Strongly Disagree"],
        },
      ],
    });
  });

  it("asks before an edited survey is left by Back or the menu, and stays when told to", async () => {
    surveysBackend.categories = categories();
    await openAs(page, url, admin(), "/dashboard/admin/settings/general?tab=surveys");
    await page.getByRole("tab", { name: "Templates" }).click();
    await page.getByRole("button", { name: "Create Survey" }).click();
    await page.getByRole("heading", { name: "Create Survey" }).waitFor();
    expect(await asksBeforeUnload(page)).toBe(false);
    const name = page.getByLabel("Survey Name");
    await name.fill("Onboarding check-in");
    expect(await asksBeforeUnload(page)).toBe(true);

    // The browser's Back, without waiting for a navigation that the question holds up.
    const back = () => page.evaluate(() => history.back());
    await cancelLeaving(page, back, name, "Onboarding check-in");
    await cancelLeaving(page, () => menuEntry(page, "Boards").click(), name, "Onboarding check-in");

    await leaveAnswering(page, "Leave Page", back);
    await page.waitForURL((address) => address.pathname === "/dashboard/admin/settings/general");
    expect(await asksBeforeUnload(page)).toBe(false);
  });

  it("creates a category from a question and previews the unsaved survey", async () => {
    surveysBackend.categories = categories();
    await openAs(page, url, admin(), "/dashboard/admin/settings/surveys/new");
    await page.getByRole("button", { name: "Add Question" }).click();
    await page.getByLabel("Question 1 text").fill("How was it?");
    await page.getByRole("combobox", { name: "Question 1 category" }).click();
    await page.getByRole("option", { name: "+ Create new category…" }).click();
    await page.getByLabel("Category name").fill("Friendliness");
    await page.keyboard.press("Enter");
    await page.getByText('Created category "Friendliness"').waitFor();
    expect(await page.getByRole("combobox", { name: "Question 1 category" }).textContent()).toBe("Friendliness");

    await page.getByRole("button", { name: "Preview" }).click();
    await page.getByText("Preview mode", { exact: true }).waitFor();
    await page.getByRole("heading", { name: "(Untitled Survey)" }).waitFor();
    await page.getByRole("button", { name: "Happy" }).click();
    await page.getByRole("button", { name: "Submit Feedback" }).click();
    await page.getByText("Preview mode — submissions are disabled").waitFor();
    await page.getByRole("button", { name: "Close Preview" }).click();
    await page.getByRole("heading", { name: "Create Survey" }).waitFor();
  });

  it("edits a template, refusing a slug already in use", async () => {
    surveysBackend.categories = categories();
    surveysBackend.templates = [
      makeSurveyTemplate(4, { name: "Debrief", slug: "debrief", respondent_role: "tech", questions: [QUESTIONS[0]!] }),
    ];
    surveysBackend.takenSlugs = ["nps"];
    await openAs(page, url, admin(), "/dashboard/admin/settings/surveys/debrief/edit");
    await page.getByRole("heading", { name: "Edit Survey" }).waitFor();
    await page.getByLabel("Survey Name").fill("Engineer Debrief");
    expect(await page.getByLabel("URL Slug").inputValue()).toBe("debrief");
    expect(await page.getByRole("combobox", { name: "Status" }).isDisabled()).toBe(true);
    await page.getByLabel("URL Slug").fill("NPS");
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("This slug is already in use").waitFor();
    await page.getByLabel("URL Slug").fill("engineer-debrief");
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("Survey updated").waitFor();
    await page.waitForURL((address) => address.pathname === "/dashboard/admin/settings/general");
    expect(bodyOf("/surveys/templates/4")).toMatchObject({ name: "Engineer Debrief", slug: "engineer-debrief" });
  });
});

describe("responses", () => {
  it("opens a response from the table and steps to its neighbours", async () => {
    surveysBackend.responses = Array.from({ length: 25 }, (_, index) => makeSurveyResponse(index + 1));
    await openAs(page, url, admin(), "/dashboard/admin/settings/general?tab=surveys");
    await page.getByRole("heading", { name: "Client Surveys" }).waitFor();
    await page.getByRole("cell", { name: "person23@client.test" }).click();
    await page.waitForURL((address) => address.pathname === "/dashboard/admin/settings/surveys/responses/23");
    expect(new URL(page.url()).searchParams.get("idx")).toBe("2");
    const respondent = page.getByTestId("respondent");
    await respondent.getByText("Pat Number23 (person23@client.test) · Northwind").waitFor();

    await page.getByRole("button", { name: "Previous" }).click();
    await respondent.getByText("Pat Number24").waitFor();
    expect(new URL(page.url()).searchParams.get("idx")).toBe("1");
    await page.getByRole("button", { name: "Next" }).click();
    await respondent.getByText("Pat Number23").waitFor();
    await page.getByRole("button", { name: "Next" }).click();
    await respondent.getByText("Pat Number22").waitFor();
    expect(new URL(page.url()).searchParams.get("idx")).toBe("3");
  });

  it("shows no neighbours without an index", async () => {
    surveysBackend.responses = [makeSurveyResponse(5)];
    await openAs(page, url, admin(), "/dashboard/admin/settings/surveys/responses/5");
    await page.getByTestId("respondent").waitFor();
    expect(await page.getByRole("button", { name: "Next" }).count()).toBe(0);
  });
});

describe("survey settings tab", () => {
  it("deactivates and restores surveys", async () => {
    surveysBackend.templates = [
      makeSurveyTemplate(1, { name: "NPS", slug: "nps" }),
      makeSurveyTemplate(2, { name: "Debrief", slug: "debrief", respondent_role: "tech", is_active: false }),
    ];
    await openAs(page, url, admin(), "/dashboard/admin/settings/general?tab=surveys");
    await page.getByRole("tab", { name: "Templates" }).click();
    await page.getByRole("button", { name: "Deactivate NPS" }).click();
    await page.getByText('Survey "NPS" deactivated').waitFor();
    await page.getByRole("button", { name: "Restore NPS" }).waitFor();
    await page.getByRole("button", { name: "Restore Debrief" }).click();
    await page.getByText('Survey "Debrief" restored').waitFor();
    await page.getByRole("button", { name: "Deactivate Debrief" }).waitFor();
  });

  it("saves the e-mail recipients without a second copy of an address", async () => {
    surveysBackend.notificationEmails = ["KIM@example.test"];
    timeOffBackend.members = [
      { id: 1, name: "Kim Ode", email: "kim@example.test" },
      { id: 2, name: "Lee Moss", email: "lee@example.test" },
    ];
    await openAs(page, url, admin(), "/dashboard/admin/settings/general?tab=surveys");
    await page.getByRole("tab", { name: "Templates" }).click();
    await page.getByRole("button", { name: "Email Recipients" }).click();
    await page.getByText("Kim Ode (KIM@example.test)").waitFor();
    await page.getByPlaceholder("Search members to add...").fill("e");
    expect(await page.getByRole("button", { name: /Kim Ode/ }).count()).toBe(0);
    await page.getByRole("button", { name: "Lee Moss (lee@example.test)" }).click();
    await page.getByPlaceholder("Search members to add...").fill("zzz");
    await page.getByText("No matching members").waitFor();
    await page.getByRole("button", { name: "Save" }).click();
    await page.getByText("Recipients saved").waitFor();
    expect(bodyOf("/surveys/notification-emails")).toEqual({ notification_emails: ["KIM@example.test", "lee@example.test"] });
  });

  it("refuses to deactivate a category in use and links the template", async () => {
    surveysBackend.templates = [makeSurveyTemplate(3, { name: "Onboarding", slug: "onboarding", questions: [QUESTIONS[0]!] })];
    surveysBackend.categories = [
      {
        id: 2,
        name: "Speed",
        is_active: true,
        created: "2026-01-03T10:00:00Z",
        inUse: { active_question_count: 3, templates: [{ id: 3, name: "Onboarding", slug: "onboarding", active_question_count: 3 }] },
      },
    ];
    await openAs(page, url, admin(), "/dashboard/admin/settings/general?tab=surveys");
    await page.getByRole("tab", { name: "Categories" }).click();
    await page.getByRole("button", { name: "Deactivate Speed" }).click();
    await page.getByText('Cannot deactivate "Speed"').waitFor();
    await page.getByText("3 active questions across 1 template still use this category. Reassign them first:").waitFor();
    await page.getByRole("link", { name: "Onboarding" }).click();
    await page.getByRole("heading", { name: "Edit Survey" }).waitFor();
    expect(new URL(page.url()).pathname).toBe("/dashboard/admin/settings/surveys/onboarding/edit");
  });
});

describe("survey triggers", () => {
  it("draws the mappings and adds one for a free status", async () => {
    surveysBackend.templates = [
      makeSurveyTemplate(2, { name: "Tech Debrief", slug: "tech-debrief", respondent_role: "tech" }),
      makeSurveyTemplate(3, { name: "Onboard", slug: "onboard", respondent_role: "tech" }),
    ];
    surveysBackend.graph = [
      { id: 3, name: "Onboard", status_groups: [] },
      {
        id: 2,
        name: "Tech Debrief",
        status_groups: [
          {
            status_name: "Resolved",
            boards: [
              { id: 10, name: "Service", trigger_id: 70, board_status_id: 5 },
              { id: 11, name: "Projects", trigger_id: 71, board_status_id: 6 },
            ],
          },
        ],
      },
    ];
    surveysBackend.boards = [
      { id: 10, name: "Service" },
      { id: 12, name: "Old", inactive: true },
    ];
    surveysBackend.statuses[10] = [
      { board_status_id: 5, name: "Resolved", trigger: { survey_template_name: "Tech Debrief" } },
      { board_status_id: 8, name: "Closed", trigger: null },
    ];
    await openAs(page, url, admin(), "/dashboard/admin/settings/general?tab=surveys");
    await page.getByRole("tab", { name: "Triggers" }).click();
    await page.getByText("No mappings yet").waitFor();
    await page.getByRole("button", { name: "Edit mapping for Projects" }).waitFor();
    await page.waitForFunction(() => document.querySelectorAll('[data-testid="trigger-link"]').length === 3);

    await page.getByRole("button", { name: "Add Mapping" }).click();
    await page.getByRole("combobox", { name: "Tech Survey" }).click();
    await page.getByRole("option", { name: "Onboard" }).click();
    await page.getByRole("combobox", { name: "Board" }).click();
    expect(await page.getByRole("option", { name: "Old" }).count()).toBe(0);
    await page.getByRole("option", { name: "Service" }).click();
    await page.getByRole("combobox", { name: "Status" }).click();
    const taken = page.getByRole("option", { name: "Resolved — already mapped to Tech Debrief" });
    expect(await taken.getAttribute("aria-disabled")).toBe("true");
    await page.getByRole("option", { name: "Closed" }).click();
    await page.getByRole("button", { name: "Save" }).click();
    await page.getByText("Mapping created").waitFor();
    expect(bodyOf("/surveys/triggers")).toEqual({ board_status_id: 8, survey_template_id: 3 });

    await page.getByRole("button", { name: "Edit mapping for Projects" }).click();
    await page.getByRole("heading", { name: "Change Survey for Projects / Resolved" }).waitFor();
    expect(await page.getByRole("button", { name: "Save Changes" }).isDisabled()).toBe(true);
    await page.getByRole("combobox", { name: "Tech Survey" }).click();
    await page.getByRole("option", { name: "Onboard" }).click();
    await page.getByRole("button", { name: "Save Changes" }).click();
    await page.getByText("Mapping updated").waitFor();
    expect(bodyOf("/surveys/triggers")).toEqual({ board_status_id: 6, survey_template_id: 3 });

    await page.getByRole("button", { name: "Edit mapping for Service" }).click();
    await page.getByRole("button", { name: "Delete" }).click();
    await page.getByText("Are you sure you want to remove the mapping").waitFor();
    await page.getByRole("button", { name: "Remove Mapping" }).click();
    await page.getByText("Mapping removed").waitFor();
    expect(fakeBackend.requests.some((entry) => entry.method === "DELETE" && entry.path === "/surveys/triggers/70")).toBe(true);
  });
});
