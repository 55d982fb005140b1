import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import type { QuestionRecord } from "@/features/surveys/surveyRecords";
import { resetFakeBackend } from "@/testing/fakeBackend/handlers";
import { makeSurveyTemplate, surveysBackend } from "@/testing/fakeBackend/surveys";
import { makeUser } from "@/testing/fakeBackend/users";
import { useBrowserSuite } from "./browserSuite";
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
