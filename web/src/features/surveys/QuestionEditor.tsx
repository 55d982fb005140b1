import { ArrowDown, ArrowUp, Trash2 } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Textarea } from "@/components/ui/textarea";
import { FACES, SurveyFace } from "./SurveyFace";
import { QUESTION_TYPES, type QuestionType, type SurveyCategory, type SurveyQuestion } from "./surveyTypes";

export const NEW_CATEGORY = "__new__";

interface QuestionEditorProps {
  question: SurveyQuestion;
  index: number;
  count: number;
  categories: SurveyCategory[];
  errors: Record<string, string>;
  onChange: (question: SurveyQuestion) => void;
  onTypeChange: (type: QuestionType) => void;
  onMove: (step: -1 | 1) => void;
  onRemove: () => void;
  onCreateCategory: () => void;
}

function ErrorText({ errors, path }: { errors: Record<string, string>; path: string }) {
  return errors[path] ? (
    <p className="text-sm text-destructive" data-error-path={path}>
      {errors[path]}
    </p>
  ) : null;
}

export function QuestionEditor(props: QuestionEditorProps) {
  const { question, index, count, categories, errors, onChange, onTypeChange, onMove, onRemove, onCreateCategory } = props;
  const at = `questions.${index}`;
  const inactive = question.category && !categories.some((category) => category.name === question.category);
  return (
    <div className="grid gap-3 rounded-lg border p-3" data-testid="question" id={`question-${question.id}`}>
      <div className="flex items-start gap-2">
        <span className="pt-2 font-medium">{index + 1}.</span>
        <Textarea
          aria-label={`Question ${index + 1} text`}
          rows={1}
          className="min-h-9 resize-none [field-sizing:content]"
          placeholder="Enter question text..."
          value={question.text}
          onChange={(event) => onChange({ ...question, text: event.target.value })}
        />
        <Button variant="ghost" size="icon" aria-label="Move up" disabled={index === 0} onClick={() => onMove(-1)}>
          <ArrowUp />
        </Button>
        <Button variant="ghost" size="icon" aria-label="Move down" disabled={index === count - 1} onClick={() => onMove(1)}>
          <ArrowDown />
        </Button>
        <Button variant="ghost" size="icon" aria-label="Delete question" onClick={onRemove}>
          <Trash2 />
        </Button>
      </div>
      <ErrorText errors={errors} path={`${at}.text`} />
      <div className="grid gap-2 sm:grid-cols-2">
        <Select value={question.type} onValueChange={(value) => onTypeChange(value as QuestionType)}>
          <SelectTrigger aria-label={`Question ${index + 1} type`}>
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {QUESTION_TYPES.map((entry) => (
              <SelectItem key={entry.type} value={entry.type}>
                {entry.label}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
        <div className="grid gap-1">
          <Select
            value={question.category || undefined}
            onValueChange={(value) => (value === NEW_CATEGORY ? onCreateCategory() : onChange({ ...question, category: value }))}
          >
            <SelectTrigger aria-label={`Question ${index + 1} category`}>
              <SelectValue placeholder="Select category" />
            </SelectTrigger>
            <SelectContent>
              {inactive && <SelectItem value={question.category}>{question.category} (inactive)</SelectItem>}
              {categories.map((category) => (
                <SelectItem key={category.id} value={category.name}>
                  {category.name}
                </SelectItem>
              ))}
              <SelectItem value={NEW_CATEGORY}>+ Create new category…</SelectItem>
            </SelectContent>
          </Select>
          <ErrorText errors={errors} path={`${at}.category`} />
        </div>
      </div>
      {question.type === "scale_3" && (
        <div className="flex items-center gap-4 text-sm text-muted-foreground" title="Scores for face ratings">
          {FACES.map(({ face, score }) => (
            <span key={face} className="flex items-center gap-1">
              <SurveyFace face={face} size={20} /> {score}
            </span>
          ))}
        </div>
      )}
      {question.type === "scale_5" && (
        <div className="grid gap-2">
          <Label>Answer options</Label>
          <p className="text-xs text-muted-foreground">Scored from 5 (best) to 1 (worst) in the order listed.</p>
          {(question.options ?? []).map((option, optionIndex) => (
            <div key={optionIndex} className="grid gap-1">
              <div className="flex items-center gap-2">
                <span className="w-4 text-sm text-muted-foreground">{5 - optionIndex}</span>
                <Input
                  aria-label={`Question ${index + 1} option ${optionIndex + 1}`}
                  placeholder={`Option ${optionIndex + 1}`}
                  value={option}
                  onChange={(event) =>
                    onChange({
                      ...question,
                      options: (question.options ?? []).map((old, at2) => (at2 === optionIndex ? event.target.value : old)),
                    })
                  }
                />
              </div>
              <ErrorText errors={errors} path={`${at}.options.${optionIndex}`} />
            </div>
          ))}
          <ErrorText errors={errors} path={`${at}.options`} />
        </div>
      )}
    </div>
  );
}
