import { useEffect, useState } from "react";
import { format } from "date-fns";
import { ArrowLeft, ChevronLeft, ChevronRight } from "lucide-react";
import { useNavigate } from "@tanstack/react-router";
import { toast } from "sonner";
import { openPsaTicket } from "@/features/tickets";
import { Button } from "@/components/ui/button";
import { Card, CardContent } from "@/components/ui/card";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { Tooltip } from "@/components/ui/tooltip";
import { placeOfIndex } from "./responsesQuery";
import { ScaleQuestion } from "./ScaleQuestion";
import { surveyService } from "./surveyService";
import type { ResponsesQuery, SurveyResponseDetail } from "./surveyTypes";

export interface ResponsePageSearch extends Omit<ResponsesQuery, "page"> {
  idx?: number;
}

const when = (iso: string) => format(new Date(iso), "PP p");

function respondentLine(detail: SurveyResponseDetail): string {
  const { response, survey } = detail;
  if (survey.respondent_role === "tech") return response.user_email || response.email || "Unknown";
  const name = `${response.first_name} ${response.last_name}`.trim() || "Unknown";
  const parts = [response.email ? `${name} (${response.email})` : name];
  if (response.company) parts.push(response.company);
  return parts.join(" · ");
}

export function SurveyResponsePage({ responseId, search }: { responseId: string; search: ResponsePageSearch }) {
  const navigate = useNavigate();
  const [detail, setDetail] = useState<SurveyResponseDetail | null | undefined>(undefined);
  const [total, setTotal] = useState<number | null>(null);
  const [moving, setMoving] = useState(false);
  const { idx, ...query } = search;
  const queryKey = JSON.stringify(query);

  useEffect(() => {
    let live = true;
    setDetail(undefined);
    surveyService
      .getSurveyResponseById(responseId)
      .then((loaded) => live && setDetail(loaded))
      .catch((error: unknown) => {
        console.error("Failed to load survey response:", error);
        if (!live) return;
        toast.error("Failed to load survey response");
        setDetail(null);
      });
    return () => {
      live = false;
    };
  }, [responseId]);

  useEffect(() => {
    if (idx === undefined) return;
    let live = true;
    surveyService
      .getSurveyResponses({ ...(JSON.parse(queryKey) as ResponsesQuery), page: 1 })
      .then((answer) => live && setTotal(answer.total))
      .catch((error: unknown) => console.error("Failed to load survey total:", error));
    return () => {
      live = false;
    };
  }, [idx, queryKey]);

  async function move(step: -1 | 1) {
    if (idx === undefined || total === null) return;
    const target = idx + step;
    if (target < 0 || target > total - 1) return;
    setMoving(true);
    try {
      const { page, position } = placeOfIndex(target, query.page_size);
      const answer = await surveyService.getSurveyResponses({ ...query, page, page_size: query.page_size || 10 });
      setTotal(answer.total);
      const row = answer.items[position];
      if (!row) throw new Error("No response at that place");
      void navigate({
        to: "/dashboard/admin/settings/surveys/responses/$responseId",
        params: { responseId: row.id },
        search: { ...search, idx: target },
        replace: true,
      } as never);
    } catch (error) {
      console.error("Failed to load adjacent survey:", error);
      toast.error("Failed to load adjacent survey");
    } finally {
      setMoving(false);
    }
  }

  if (detail === undefined) {
    return (
      <div className="flex justify-center p-10">
        <Spinner />
      </div>
    );
  }
  if (detail === null) {
    return (
      <div className="flex flex-col items-center gap-2 p-10 text-center">
        <h2 className="text-2xl font-semibold">Response Not Found</h2>
        <p className="text-muted-foreground">This survey response may have been deleted or the link is invalid.</p>
        <Button variant="outline" onClick={() => window.history.back()}>
          Back to Surveys
        </Button>
      </div>
    );
  }

  const questions = [...detail.survey.questions].sort((a, b) => a.order - b.order);
  const answerOf = (id: string) => detail.response.answers.find((answer) => answer.question_id === id)?.value;
  const { ticket, ticket_contact: contact } = detail.response;

  return (
    <div className="flex flex-col gap-4 p-4">
      <div className="flex items-center justify-between gap-2">
        <Button variant="ghost" onClick={() => window.history.back()}>
          <ArrowLeft /> Back
        </Button>
        {idx !== undefined && (
          <div className="flex gap-1">
            <Tooltip label="Previous response" side="bottom">
              <Button variant="outline" size="icon" aria-label="Previous" disabled={moving || idx <= 0} onClick={() => void move(-1)}>
                <ChevronLeft />
              </Button>
            </Tooltip>
            <Tooltip label="Next response" side="bottom">
              <Button
                variant="outline"
                size="icon"
                aria-label="Next"
                disabled={moving || total === null || idx >= total - 1}
                onClick={() => void move(1)}
              >
                <ChevronRight />
              </Button>
            </Tooltip>
          </div>
        )}
      </div>
      <div className="grid gap-1">
        <h2 className="text-2xl font-semibold">{detail.survey.template_name || "(Untitled Survey)"}</h2>
        <p className="text-sm text-muted-foreground">
          Submitted {when(detail.response.submitted_at)}
          {detail.score !== null && ` · Score ${detail.score.toFixed(1)} / 5`}
        </p>
        <p className="text-sm" data-testid="respondent">
          {respondentLine(detail)}
        </p>
        {ticket && (
          <button type="button" className="justify-self-start" onClick={() => void openPsaTicket(ticket)}>
            <Badge>Ticket #{ticket}</Badge>
          </button>
        )}
        {contact && (
          <p className="text-sm text-muted-foreground">
            Contact on file (ConnectWise): {contact.name} ({contact.email})
          </p>
        )}
      </div>
      <Card>
        <CardContent className="grid gap-5 pt-6">
          {questions.map((question, index) => {
            const value = answerOf(question.id);
            return (
              <div key={question.id} className="grid gap-2">
                <p className="font-medium">
                  {index + 1}. {question.text}
                </p>
                {question.type === "scale_3" ? (
                  <ScaleQuestion value={value} disabled />
                ) : (
                  <p className="text-sm">{value ?? <span className="text-muted-foreground">(No response)</span>}</p>
                )}
              </div>
            );
          })}
        </CardContent>
      </Card>
    </div>
  );
}
