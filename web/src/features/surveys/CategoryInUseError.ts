export interface TemplateUsingCategory {
  id: number | string;
  name: string;
  slug: string;
  active_question_count: number;
}

/** Deleting a category that active questions still use. */
export class CategoryInUseError extends Error {
  readonly activeQuestionCount: number;
  readonly templates: TemplateUsingCategory[];

  constructor(activeQuestionCount: number, templates: TemplateUsingCategory[]) {
    super(`Cannot delete: ${activeQuestionCount} active question(s) use this category`);
    this.name = "CategoryInUseError";
    this.activeQuestionCount = activeQuestionCount;
    this.templates = templates;
  }
}
