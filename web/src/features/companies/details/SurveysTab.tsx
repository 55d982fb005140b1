import { useState, type ReactNode } from "react";
import { cn } from "@/lib/utils";
import type { CompanyScore, RespondentRole } from "./detailSlots";
import type { Scores } from "./useCompanyDetails";

interface Props {
  companyId: number;
  scores: Scores;
  renderResponses?: (scope: { companyId: number; respondentRole: RespondentRole; title: string; hiddenColumns: string[] }) => ReactNode;
}

function ScoreCard({ title, score, selected, onSelect }: { title: string; score: CompanyScore; selected: boolean; onSelect: () => void }) {
  const categories = Object.entries(score.by_category).sort(([a], [b]) => a.localeCompare(b));
  return (
    <div
      role="button"
      tabIndex={0}
      aria-pressed={selected}
      className={cn("flex-1 cursor-pointer rounded-lg border p-4", selected && "ring-2 ring-primary")}
      onClick={onSelect}
      onKeyDown={(event) => {
        if (event.key === "Enter" || event.key === " ") {
          event.preventDefault();
          onSelect();
        }
      }}
    >
      <p className="font-medium">{title}</p>
      <p className="text-2xl font-semibold">
        {score.overall === null ? "—" : score.overall.toFixed(1)}
        <span className="text-base font-normal text-muted-foreground"> / 5</span>
      </p>
      <p className="text-sm text-muted-foreground">
        {score.response_count === 0 ? "No surveys yet" : `(${score.response_count} response${score.response_count === 1 ? "" : "s"})`}
      </p>
      {categories.length > 0 && (
        <div className="mt-2 grid gap-1 text-sm">
          <p className="text-xs text-muted-foreground">By category</p>
          {categories.map(([name, value]) => (
            <p key={name} className="flex justify-between">
              <span>{name}</span>
              <span>{value.toFixed(1)} / 5</span>
            </p>
          ))}
        </div>
      )}
    </div>
  );
}

/** The company's survey scores as toggles over the matching responses. */
export function SurveysTab({ companyId, scores, renderResponses }: Props) {
  const [role, setRole] = useState<RespondentRole>("client");
  return (
    <div className="grid gap-4">
      {scores.settled && (scores.client || scores.tech) && (
        <div className="flex flex-wrap gap-4">
          {scores.client && (
            <ScoreCard title="Client Surveys" score={scores.client} selected={role === "client"} onSelect={() => setRole("client")} />
          )}
          {scores.tech && (
            <ScoreCard title="Tech Surveys" score={scores.tech} selected={role === "tech"} onSelect={() => setRole("tech")} />
          )}
        </div>
      )}
      {renderResponses?.({
        companyId,
        respondentRole: role,
        title: role === "tech" ? "Member Surveys" : "Client Surveys",
        hiddenColumns: ["company"],
      })}
    </div>
  );
}
