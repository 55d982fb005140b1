import { useState } from "react";
import { ArrowLeft, Copy, Plus } from "lucide-react";
import { useNavigate } from "@tanstack/react-router";
import { toast } from "sonner";
import { UnsavedChangesGuard } from "@/components/routing/UnsavedChangesGuard";
import { Button } from "@/components/ui/button";
import { Card, CardContent } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { CategoryNameDialog } from "./CreateCategoryDialog";
import { QuestionEditor } from "./QuestionEditor";
import { added, moved, removed, withType } from "./questionRules";
import { cleanSlugInput } from "./slugRules";
import { SurveyFormView } from "./SurveyFormView";
import { clientSurveyLink } from "./surveyLinks";
import { surveyService } from "./surveyService";
import type { RespondentRole } from "./surveyTypes";
import { errorCountText, validateTemplate } from "./templateValidation";
import { SURVEY_LIST, useSurveyDraft } from "./useSurveyDraft";

function FieldError({ errors, path }: { errors: Record<string, string>; path: string }) {
  return errors[path] ? (
    <p className="text-sm text-destructive" data-error-path={path}>
      {errors[path]}
    </p>
  ) : null;
}

export function SurveyEditor({ slug }: { slug?: string }) {
  const navigate = useNavigate();
  const { draft, unsaved, categories, setCategories, setName, setSlug, update, setQuestions } = useSurveyDraft(slug);
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [saving, setSaving] = useState(false);
  const [previewing, setPreviewing] = useState(false);
  const [categoryFor, setCategoryFor] = useState<number | null>(null);
  const toList = () => void navigate(SURVEY_LIST as never);
  // Saved: nothing is left to lose.
  const toListSaved = () => void navigate({ ...SURVEY_LIST, ignoreBlocker: true } as never);

  if (!draft) {
    return (
      <div className="flex justify-center p-10">
        <Spinner />
      </div>
    );
  }

  const editing = Boolean(draft.id);
  const link = draft.respondent_role === "client" && draft.slug ? clientSurveyLink(draft.slug) : null;

  async function save() {
    if (!draft) return;
    const found = validateTemplate(draft);
    const keys = Object.keys(found);
    setErrors(found);
    if (keys.length > 0) {
      toast.error(errorCountText(keys.length));
      // After the errors are drawn.
      requestAnimationFrame(() =>
        document.querySelector(`[data-error-path="${keys[0]}"]`)?.scrollIntoView({ behavior: "smooth", block: "center" }),
      );
      return;
    }
    setSaving(true);
    try {
      if (!(await surveyService.isSlugUnique(draft.slug, draft.id))) {
        setErrors({ slug: "This slug is already in use" });
        return;
      }
      if (draft.id) {
        await surveyService.updateSurvey(draft.id, { name: draft.name, slug: draft.slug, questions: draft.questions });
        toast.success("Survey updated");
      } else {
        await surveyService.createSurvey(draft);
        toast.success("Survey created");
      }
      toListSaved();
    } catch (error) {
      console.error("Failed to save survey:", error);
      toast.error("Failed to save survey");
    } finally {
      setSaving(false);
    }
  }

  async function createCategory(name: string) {
    try {
      const category = await surveyService.createCategory(name);
      setCategories((list) => [...list, category]);
      if (categoryFor !== null)
        setQuestions((list) => list.map((question, at) => (at === categoryFor ? { ...question, category: category.name } : question)));
      toast.success(`Created category "${category.name}"`);
      setCategoryFor(null);
    } catch (error) {
      toast.error(error instanceof Error && error.message ? error.message : "Failed to create category");
    }
  }

  function addQuestion() {
    const id = crypto.randomUUID();
    setQuestions((list) => added(list, categories[0]?.name, id));
    requestAnimationFrame(() => document.getElementById(`question-${id}`)?.scrollIntoView({ behavior: "smooth", block: "center" }));
  }

  return (
    <div className="mx-auto flex w-full max-w-3xl flex-col gap-4 p-4">
      <UnsavedChangesGuard when={unsaved} />
      <div className="flex items-start gap-2">
        <Button variant="ghost" size="icon" aria-label="Back to surveys" onClick={toList}>
          <ArrowLeft />
        </Button>
        <div>
          <h2 className="text-2xl font-semibold">{editing ? "Edit Survey" : "Create Survey"}</h2>
          <p className="text-sm text-muted-foreground">
            {editing ? "Modify the survey template and its questions." : "Create a new survey template with questions."}
          </p>
        </div>
      </div>
      <Card>
        <CardContent className="grid gap-4 pt-6">
          <div className="grid gap-1">
            <Label htmlFor="survey-name">Survey Name</Label>
            <Input
              id="survey-name"
              placeholder="e.g. Post-Ticket Satisfaction Survey"
              value={draft.name}
              onChange={(event) => setName(event.target.value)}
            />
            <FieldError errors={errors} path="name" />
          </div>
          <div className="grid gap-1">
            <Label htmlFor="survey-slug">URL Slug</Label>
            <div className="flex items-center gap-1">
              <span className="text-sm text-muted-foreground">{draft.respondent_role === "tech" ? "/tech-survey/" : "/survey/"}</span>
              <Input
                id="survey-slug"
                placeholder="post-ticket-satisfaction-survey"
                value={draft.slug}
                onChange={(event) => setSlug(cleanSlugInput(event.target.value))}
              />
            </div>
            <FieldError errors={errors} path="slug" />
          </div>
          {link && (
            <div className="grid gap-1">
              <Label htmlFor="survey-cw-link">ConnectWise email link</Label>
              <p className="text-xs text-muted-foreground">
                Paste this URL into the ConnectWise email template that sends this survey. CW substitutes [contactfirstname],
                [contactlastname], [contactemail] and [srnumber] with the recipient&apos;s details at send time.
              </p>
              <div className="flex gap-2">
                <Input id="survey-cw-link" readOnly value={link} onClick={(event) => event.currentTarget.select()} />
                <Button
                  variant="outline"
                  onClick={() =>
                    void navigator.clipboard?.writeText(link).then(() => toast.success("ConnectWise email URL copied to clipboard"))
                  }
                >
                  <Copy /> Copy
                </Button>
              </div>
            </div>
          )}
          <div className="grid gap-4 sm:grid-cols-2">
            <div className="grid gap-1">
              <Label htmlFor="survey-audience">Audience</Label>
              <Select
                value={draft.respondent_role}
                disabled={editing}
                onValueChange={(value) => update({ respondent_role: value as RespondentRole })}
              >
                <SelectTrigger id="survey-audience">
                  <SelectValue />
                </SelectTrigger>
                <SelectContent>
                  <SelectItem value="client">Client survey (public)</SelectItem>
                  <SelectItem value="tech">Tech survey (members only)</SelectItem>
                </SelectContent>
              </Select>
              <p className="text-xs text-muted-foreground">
                {editing
                  ? "Audience is set when a survey is created and can't be changed afterward."
                  : "Client surveys are publicly accessible via the survey URL. Tech surveys require members to be logged in."}
              </p>
              <FieldError errors={errors} path="respondent_role" />
            </div>
            <div className="grid gap-1">
              <Label htmlFor="survey-status">Status</Label>
              {/* Deactivating and restoring happen in the survey list; the choice is shown, not saved here. */}
              <Select value={draft.status} disabled>
                <SelectTrigger id="survey-status">
                  <SelectValue />
                </SelectTrigger>
                <SelectContent>
                  <SelectItem value="active">Active</SelectItem>
                  <SelectItem value="inactive">Inactive</SelectItem>
                </SelectContent>
              </Select>
            </div>
          </div>
        </CardContent>
      </Card>
      <div className="flex items-center justify-between">
        <h2 className="text-lg font-semibold">Questions</h2>
        <Button variant="outline" onClick={addQuestion}>
          <Plus /> Add Question
        </Button>
      </div>
      <FieldError errors={errors} path="questions" />
      {draft.questions.length === 0 ? (
        <p className="text-sm text-muted-foreground">No questions yet. Click &quot;Add Question&quot; to get started.</p>
      ) : (
        draft.questions.map((question, index) => (
          <QuestionEditor
            key={question.id}
            question={question}
            index={index}
            count={draft.questions.length}
            categories={categories}
            errors={errors}
            onChange={(next) => setQuestions((list) => list.map((old, at) => (at === index ? next : old)))}
            onTypeChange={(type) => setQuestions((list) => list.map((old, at) => (at === index ? withType(old, type) : old)))}
            onMove={(step) => setQuestions((list) => moved(list, index, step))}
            onRemove={() => setQuestions((list) => removed(list, index))}
            onCreateCategory={() => setCategoryFor(index)}
          />
        ))
      )}
      <div className="flex justify-end gap-2">
        <Button variant="outline" disabled={saving} onClick={() => setPreviewing(true)}>
          Preview
        </Button>
        <Button variant="outline" disabled={saving} onClick={toList}>
          Cancel
        </Button>
        <Button disabled={saving} onClick={() => void save()}>
          {saving && <Spinner className="size-4 text-current" />}
          {editing ? "Save Changes" : "Create Survey"}
        </Button>
      </div>
      <CategoryNameDialog
        open={categoryFor !== null}
        title="Create new category"
        confirmLabel="Create"
        onOpenChange={(open) => !open && setCategoryFor(null)}
        onSave={createCategory}
      />
      {previewing && (
        <div className="fixed inset-0 z-50 overflow-y-auto bg-background">
          <div className="sticky top-0 z-10 flex items-center justify-between bg-amber-100 px-4 py-2 text-sm">
            <span className="font-medium">Preview mode</span>
            <Button size="sm" variant="outline" onClick={() => setPreviewing(false)}>
              Close Preview
            </Button>
          </div>
          <SurveyFormView
            survey={{
              ...draft,
              id: draft.id ?? "preview",
              name: draft.name,
              slug: draft.slug || "preview",
              created_at: "",
              updated_at: "",
            }}
            role={draft.respondent_role}
            phase="form"
            onSubmit={() => toast.info("Preview mode — submissions are disabled")}
          />
        </div>
      )}
    </div>
  );
}
