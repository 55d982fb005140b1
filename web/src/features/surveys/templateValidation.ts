import { SLUG_RULE } from "./slugRules";
import type { SurveyQuestion } from "./surveyTypes";

export interface EditableTemplate {
  name: string;
  slug: string;
  respondent_role: string;
  questions: SurveyQuestion[];
}

/** Errors keyed by the path of their field ("questions.0.text"), in the order they appear on the page. */
export function validateTemplate(template: EditableTemplate): Record<string, string> {
  const errors: Record<string, string> = {};
  if (!template.name.trim()) errors.name = "Name is required";
  if (!template.slug) errors.slug = "Slug is required";
  else if (!SLUG_RULE.test(template.slug)) errors.slug = "Slug must be lowercase with hyphens only";
  if (!template.respondent_role) errors.respondent_role = "Audience is required";
  if (template.questions.length === 0) errors.questions = "At least one question is required";
  template.questions.forEach((question, index) => {
    const at = `questions.${index}`;
    if (!question.text.trim()) errors[`${at}.text`] = "Question text is required";
    if (!question.category) errors[`${at}.category`] = "Category is required";
    if (question.type !== "scale_5") return;
    const options = question.options ?? [];
    if (options.length !== 5) errors[`${at}.options`] = "5-point scale questions require 5 options";
    options.forEach((option, optionIndex) => {
      if (!option.trim()) errors[`${at}.options.${optionIndex}`] = "Option text is required";
    });
  });
  return errors;
}

export const errorCountText = (count: number) => `Please fix ${count} ${count === 1 ? "error" : "errors"} before saving`;
