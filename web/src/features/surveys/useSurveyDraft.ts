import { useEffect, useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { toast } from "sonner";
import { slugFromName } from "./slugRules";
import { surveyService } from "./surveyService";
import type { RespondentRole, SurveyCategory, SurveyQuestion } from "./surveyTypes";

export interface SurveyDraft {
  id?: string;
  name: string;
  slug: string;
  respondent_role: RespondentRole;
  status: "active" | "inactive";
  questions: SurveyQuestion[];
}

export const SURVEY_LIST = { to: "/dashboard/admin/settings/general", search: { tab: "surveys" } } as const;

const EMPTY: SurveyDraft = { name: "", slug: "", respondent_role: "client", status: "active", questions: [] };

/** The unsaved template of the editor page, loaded by slug when editing. */
export function useSurveyDraft(slug: string | undefined) {
  const navigate = useNavigate();
  const [draft, setDraft] = useState<SurveyDraft | null>(slug ? null : EMPTY);
  // The template as loaded (or empty when creating): what the draft's edits are measured against.
  const [loaded, setLoaded] = useState<SurveyDraft | null>(slug ? null : EMPTY);
  const [slugEdited, setSlugEdited] = useState(Boolean(slug));
  const [categories, setCategories] = useState<SurveyCategory[]>([]);

  useEffect(() => {
    surveyService
      .getCategories()
      .then(setCategories)
      .catch((error: unknown) => {
        console.error("Failed to load categories:", error);
        toast.error("Failed to load categories");
      });
  }, []);

  useEffect(() => {
    if (!slug) return;
    let live = true;
    const backToList = (text: string) => {
      toast.error(text);
      void navigate(SURVEY_LIST as never);
    };
    surveyService
      .getSurveyBySlug(slug, { admin: true })
      .then((template) => {
        if (!live) return;
        if (!template) backToList("Survey not found");
        else {
          setDraft(template);
          setLoaded(template);
        }
      })
      .catch((error: unknown) => {
        console.error("Failed to load survey:", error);
        if (live) backToList("Failed to load survey");
      });
    return () => {
      live = false;
    };
  }, [slug, navigate]);

  const setName = (name: string) =>
    setDraft((current) => current && { ...current, name, slug: !slugEdited && !current.id ? slugFromName(name) : current.slug });
  const setSlug = (value: string) => {
    setSlugEdited(true);
    setDraft((current) => current && { ...current, slug: value });
  };
  const update = (changes: Partial<SurveyDraft>) => setDraft((current) => current && { ...current, ...changes });
  const setQuestions = (change: (questions: SurveyQuestion[]) => SurveyQuestion[]) =>
    setDraft((current) => current && { ...current, questions: change(current.questions) });

  const unsaved = draft !== null && loaded !== null && JSON.stringify(draft) !== JSON.stringify(loaded);

  return { draft, unsaved, categories, setCategories, setName, setSlug, update, setQuestions };
}
