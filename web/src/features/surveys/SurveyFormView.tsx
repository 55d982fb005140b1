import { useState } from "react";
import { CheckCircle2 } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Card, CardContent } from "@/components/ui/card";
import { Spinner } from "@/components/ui/spinner";
import { Textarea } from "@/components/ui/textarea";
import { cn } from "@/lib/utils";
import { ScaleQuestion } from "./ScaleQuestion";
import type { RespondentRole, SurveyTemplate } from "./surveyTypes";

// The logo leads to the maker's site, a build setting.
const MAKER_SITE = __MAKER_SITE_URL__;

export type Answers = Record<string, string>;

interface SurveyFormViewProps {
  survey: SurveyTemplate;
  role: RespondentRole;
  phase: "form" | "sending" | "success";
  onSubmit: (answers: Answers) => void;
  onBack?: () => void;
}

function Logo({ linked }: { linked: boolean }) {
  const image = <img src="/Jexa_logo.png" alt="Jexa Logo" className="mx-auto h-10" />;
  return linked ? (
    <a href={MAKER_SITE} target="_blank" rel="noreferrer">
      {image}
    </a>
  ) : (
    image
  );
}

/** The respondent's page of one survey; also the editor's preview. */
export function SurveyFormView({ survey, role, phase, onSubmit, onBack }: SurveyFormViewProps) {
  const [answers, setAnswers] = useState<Answers>({});
  const questions = [...survey.questions].sort((a, b) => a.order - b.order);
  const answered = Object.keys(answers).length > 0;

  const answer = (id: string, value: string | undefined) =>
    setAnswers((current) => {
      const next = { ...current };
      if (value) next[id] = value;
      else delete next[id];
      return next;
    });

  return (
    <div className="flex min-h-screen flex-col bg-muted">
      <main className="flex flex-1 items-start justify-center p-4 sm:p-8">
        <Card className="w-full max-w-2xl animate-[survey-rise_0.5s_ease-out]">
          <CardContent className="grid gap-6 pt-6">
            {role === "tech" && onBack && (
              <Button variant="ghost" className="justify-self-start" onClick={onBack}>
                Back
              </Button>
            )}
            <Logo linked={role === "client"} />
            {phase === "success" ? (
              <div className="flex flex-col items-center gap-2 py-8 text-center">
                <CheckCircle2 className="size-16 animate-[survey-check_0.6s_cubic-bezier(0.34,1.56,0.64,1)] text-green-600" />
                {role === "client" ? (
                  <>
                    <h1 className="text-2xl font-semibold">Thank You!</h1>
                    <p>Your survey response has been submitted successfully.</p>
                    <p className="text-sm text-muted-foreground">You can close this tab now. We appreciate your feedback!</p>
                  </>
                ) : (
                  <>
                    <h1 className="text-2xl font-semibold">Submitted!</h1>
                    <p className="text-sm text-muted-foreground">Returning to where you left off…</p>
                  </>
                )}
              </div>
            ) : (
              <>
                <div className="text-center">
                  <h1 className="text-2xl font-semibold">{survey.name || "(Untitled Survey)"}</h1>
                  <p className="text-muted-foreground">Please take a moment to share your feedback.</p>
                </div>
                {questions.map((question, index) => (
                  <fieldset key={question.id} className="grid gap-3">
                    <legend className="mb-2 font-medium">
                      {index + 1}. {question.text}
                    </legend>
                    {question.type === "scale_3" && (
                      <ScaleQuestion value={answers[question.id]} onChange={(value) => answer(question.id, value)} />
                    )}
                    {question.type === "scale_5" &&
                      (question.options ?? []).map((option) => {
                        const chosen = answers[question.id] === option;
                        return (
                          <button
                            key={option}
                            type="button"
                            role="radio"
                            aria-checked={chosen}
                            className={cn(
                              "rounded-md border p-2 text-left text-sm",
                              chosen ? "border-primary bg-primary/10" : "hover:bg-accent",
                            )}
                            onClick={() => answer(question.id, chosen ? undefined : option)}
                          >
                            {option}
                          </button>
                        );
                      })}
                    {question.type === "free_text" && (
                      <Textarea
                        rows={3}
                        aria-label={question.text}
                        placeholder="Type your response here..."
                        value={answers[question.id] ?? ""}
                        onChange={(event) => answer(question.id, event.target.value)}
                      />
                    )}
                  </fieldset>
                ))}
                <Button size="lg" disabled={phase === "sending" || !answered} onClick={() => onSubmit(answers)}>
                  {phase === "sending" && <Spinner className="size-4 text-current" />}
                  Submit Feedback
                </Button>
              </>
            )}
          </CardContent>
        </Card>
      </main>
      <footer className="p-4 text-center text-xs text-muted-foreground">© {new Date().getFullYear()} Quorvelant</footer>
    </div>
  );
}
