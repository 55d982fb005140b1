import type { CategoryInUseError } from "./CategoryInUseError";

const plural = (count: number, word: string) => `${count} ${word}${count === 1 ? "" : "s"}`;

/** The in-use toast's description: counts, then each template as a link to its editor. */
export function CategoryInUseDescription({ error, onOpen }: { error: CategoryInUseError; onOpen: (slug: string) => void }) {
  return (
    <div className="grid gap-1">
      <p>
        {plural(error.activeQuestionCount, "active question")} across {plural(error.templates.length, "template")} still use this category.
        Reassign them first:
      </p>
      <ul className="list-disc pl-4">
        {error.templates.map((template) => (
          <li key={String(template.id)}>
            <a
              href={`/dashboard/admin/settings/surveys/${template.slug}/edit`}
              className="underline"
              onClick={(event) => {
                event.preventDefault();
                onOpen(template.slug);
              }}
            >
              {template.name}
            </a>{" "}
            ({plural(template.active_question_count, "question")})
          </li>
        ))}
      </ul>
    </div>
  );
}
