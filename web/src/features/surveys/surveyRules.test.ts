import { afterEach, describe, expect, it } from "vitest";
import { added, moved, removed, withType } from "./questionRules";
import { cleanSlugInput, slugFromName } from "./slugRules";
import { clientSurveyLink } from "./surveyLinks";
import type { SurveyQuestion } from "./surveyTypes";
import { errorCountText, validateTemplate } from "./templateValidation";

const question = (changes: Partial<SurveyQuestion> = {}): SurveyQuestion => ({
  id: "q",
  type: "scale_3",
  text: "How did we do?",
  category: "Speed",
  order: 0,
  ...changes,
});

describe("slugs", () => {
  it.each([
    { name: "Post-Ticket Survey!", slug: "post-ticket-survey" },
    { name: "  Onboarding -- 2026  ", slug: "onboarding-2026" },
    { name: "Café Feedback", slug: "caf-feedback" },
    { name: "!!!", slug: "" },
  ])("$name gives '$slug'", ({ name, slug }) => {
    expect(slugFromName(name)).toBe(slug);
  });

  it.each([
    { typed: "My Survey_1", kept: "mysurvey1" },
    { typed: "a--b", kept: "a--b" },
  ])("typing '$typed' keeps '$kept'", ({ typed, kept }) => {
    expect(cleanSlugInput(typed)).toBe(kept);
  });
});

describe("question types", () => {
  it.each([
    {
      from: question({ type: "free_text" }),
      to: "scale_5" as const,
      options: ["Strongly Agree", "Agree", "Neutral", "Disagree", "Strongly Disagree"],
    },
    { from: question({ type: "scale_5", options: ["a", "b", "c", "d", "e"] }), to: "scale_5" as const, options: ["a", "b", "c", "d", "e"] },
    {
      from: question({ type: "scale_5", options: ["a", "b"] }),
      to: "scale_5" as const,
      options: ["Strongly Agree", "Agree", "Neutral", "Disagree", "Strongly Disagree"],
    },
    { from: question({ type: "scale_5", options: ["a", "b", "c", "d", "e"] }), to: "free_text" as const, options: undefined },
  ])("$from.type to $to", ({ from, to, options }) => {
    const next = withType(from, to);
    expect(next.type).toBe(to);
    expect(next.options).toEqual(options);
  });

  it("renumbers after a move or a removal and appends a face question", () => {
    const list = [question({ id: "a" }), question({ id: "b", order: 1 }), question({ id: "c", order: 2 })];
    expect(moved(list, 2, -1).map((entry) => `${entry.id}${entry.order}`)).toEqual(["a0", "c1", "b2"]);
    expect(moved(list, 0, -1)).toBe(list);
    expect(removed(list, 0).map((entry) => `${entry.id}${entry.order}`)).toEqual(["b0", "c1"]);
    expect(added(list, "Speed", "d").at(-1)).toEqual({ id: "d", type: "scale_3", text: "", category: "Speed", order: 3 });
  });
});

describe("template validation", () => {
  const valid = { name: "Post ticket", slug: "post-ticket", respondent_role: "client", questions: [question()] };
  it.each([
    { name: "a valid template", changes: {}, errors: {} },
    { name: "no name", changes: { name: " " }, errors: { name: "Name is required" } },
    { name: "no slug", changes: { slug: "" }, errors: { slug: "Slug is required" } },
    { name: "a doubled hyphen", changes: { slug: "post--ticket" }, errors: { slug: "Slug must be lowercase with hyphens only" } },
    { name: "no audience", changes: { respondent_role: "" }, errors: { respondent_role: "Audience is required" } },
    { name: "no questions", changes: { questions: [] }, errors: { questions: "At least one question is required" } },
    {
      name: "a second question without text or category",
      changes: { questions: [question(), question({ text: "", category: "", order: 1 })] },
      errors: { "questions.1.text": "Question text is required", "questions.1.category": "Category is required" },
    },
    {
      name: "a multiple choice with a blank option and too few",
      changes: { questions: [question({ type: "scale_5", options: ["a", " ", "c"] })] },
      errors: { "questions.0.options": "5-point scale questions require 5 options", "questions.0.options.1": "Option text is required" },
    },
  ])("$name", ({ changes, errors }) => {
    expect(validateTemplate({ ...valid, ...changes })).toEqual(errors);
  });

  it.each([
    { count: 1, text: "Please fix 1 error before saving" },
    { count: 3, text: "Please fix 3 errors before saving" },
  ])("$count error(s)", ({ count, text }) => {
    expect(errorCountText(count)).toBe(text);
  });
});

describe("client survey link", () => {
  afterEach(() => {
    window._env_ = undefined;
  });
  const fields = "?firstName=[contactfirstname]&lastName=[contactlastname]&email=[contactemail]&ticket=[srnumber]";

  it.each([
    { name: "a web page", setting: undefined, origin: "https://help.example.test", link: `https://help.example.test/survey/nps${fields}` },
    { name: "the desktop host", setting: undefined, origin: "quorvelant://localhost", link: null },
    {
      name: "the desktop host with the setting",
      setting: "https://help.example.test/",
      origin: "quorvelant://localhost",
      link: `https://help.example.test/survey/nps${fields}`,
    },
  ])("from $name", ({ setting, origin, link }) => {
    window._env_ = setting ? { VITE_PUBLIC_WEB_URL: setting } : {};
    expect(clientSurveyLink("nps", origin)).toBe(link);
  });
});
