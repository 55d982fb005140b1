import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { SurveyFormView, type Answers } from "./SurveyFormView";
import { surveyService } from "./surveyService";
import type { RespondentRole, SurveyTemplate } from "./surveyTypes";

export const TECH_RETURN_DELAY_MS = 3000;

export interface SurveyFormProps {
  slug: string;
  role: RespondentRole;
  /** From the address: `ticket` always; `email`, `firstName`, `lastName` on client surveys. */
  search: { ticket?: string; email?: string; firstName?: string; lastName?: string };
}

const FAILURE = "Failed to submit survey. Please try again.";

function submissionOf(survey: SurveyTemplate, role: RespondentRole, search: SurveyFormProps["search"], answers: Answers) {
  const ticket = Number(search.ticket);
  if (!search.ticket || !Number.isInteger(ticket)) throw new Error("The survey link has no ticket number");
  const who = role === "client" ? { email: search.email, first_name: search.firstName, last_name: search.lastName } : {};
  return {
    slug: survey.slug,
    ticket,
    ...who,
    answers: Object.entries(answers).map(([id, value]) => ({ question_id: Number(id), value })),
  };
}

export function SurveyForm({ slug, role, search }: SurveyFormProps) {
  const [survey, setSurvey] = useState<SurveyTemplate | null | undefined>(undefined);
  const [phase, setPhase] = useState<"form" | "sending" | "success">("form");
  const asked = useRef<string | null>(null);

  useEffect(() => {
    // Once per slug, also under StrictMode's repeated effects.
    if (asked.current === slug) return;
    asked.current = slug;
    surveyService
      .getSurveyBySlug(slug)
      .then(setSurvey)
      .catch((error: unknown) => {
        console.error("Failed to load survey:", error);
        setSurvey(null);
      });
  }, [slug]);

  useEffect(() => {
    if (phase !== "success" || role !== "tech") return;
    const timer = setTimeout(() => window.history.back(), TECH_RETURN_DELAY_MS);
    return () => clearTimeout(timer);
  }, [phase, role]);

  async function submit(answers: Answers) {
    if (!survey) return;
    setPhase("sending");
    try {
      await surveyService.submitSurveyResponse(submissionOf(survey, role, search, answers));
      setPhase("success");
    } catch (error) {
      console.error("Failed to submit survey:", error);
      toast.error(FAILURE);
      setPhase("form");
    }
  }

  if (survey === undefined) return <p className="p-8 text-center text-muted-foreground">Loading survey...</p>;
  if (survey === null) {
    return (
      <div className="flex min-h-screen flex-col items-center justify-center gap-2 p-8 text-center">
        <h1 className="text-2xl font-semibold">Survey Not Found</h1>
        <p className="text-muted-foreground">This survey link may be invalid or the survey is no longer available.</p>
      </div>
    );
  }
  return (
    <SurveyFormView
      survey={survey}
      role={role}
      phase={phase}
      onSubmit={(answers) => void submit(answers)}
      onBack={() => window.history.back()}
    />
  );
}
