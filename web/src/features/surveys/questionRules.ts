import { DEFAULT_SCALE_5_OPTIONS, type QuestionType, type SurveyQuestion } from "./surveyTypes";

export function withType(question: SurveyQuestion, type: QuestionType): SurveyQuestion {
  const { options, ...rest } = question;
  if (type !== "scale_5") return { ...rest, type };
  return { ...rest, type, options: options?.length === 5 ? options : [...DEFAULT_SCALE_5_OPTIONS] };
}

const renumbered = (questions: SurveyQuestion[]) => questions.map((question, order) => ({ ...question, order }));

export function moved(questions: SurveyQuestion[], index: number, step: -1 | 1): SurveyQuestion[] {
  const target = index + step;
  if (target < 0 || target >= questions.length) return questions;
  const next = [...questions];
  [next[index], next[target]] = [next[target]!, next[index]!];
  return renumbered(next);
}

export const removed = (questions: SurveyQuestion[], index: number) => renumbered(questions.filter((_, at) => at !== index));

export function added(questions: SurveyQuestion[], firstCategory: string | undefined, id: string): SurveyQuestion[] {
  return [...questions, { id, type: "scale_3", text: "", category: firstCategory ?? "", order: questions.length }];
}
