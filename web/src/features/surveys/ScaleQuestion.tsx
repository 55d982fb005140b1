import { cn } from "@/lib/utils";
import { FACES, SurveyFace } from "./SurveyFace";

interface ScaleQuestionProps {
  value: string | undefined;
  onChange?: (value: string | undefined) => void;
  disabled?: boolean;
}

/** Three faces; choosing the chosen one again clears the answer. */
export function ScaleQuestion({ value, onChange, disabled }: ScaleQuestionProps) {
  return (
    <div className="flex justify-center gap-6" role="group">
      {FACES.map(({ face, label }) => {
        const chosen = value === face;
        return (
          <button
            key={face}
            type="button"
            aria-label={label}
            aria-pressed={chosen}
            disabled={disabled}
            className={cn(
              "rounded-full transition-all",
              chosen ? "scale-110 ring-4 ring-primary ring-offset-2" : value ? "opacity-40 hover:opacity-100" : "hover:scale-105",
            )}
            onClick={() => onChange?.(chosen ? undefined : face)}
          >
            <SurveyFace face={face} />
          </button>
        );
      })}
    </div>
  );
}
