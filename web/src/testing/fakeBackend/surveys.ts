import { http } from "msw";
import type {
  CategoryRecord,
  QuestionRecord,
  ResponseDetailRecord,
  ResponseItemRecord,
  TemplateRecord,
} from "@/features/surveys/surveyRecords";
import { json, pageOf, type FakeArea } from "./area";
import { noteBody } from "./state";

interface StoredTemplate extends TemplateRecord {
  id: number;
  is_active: boolean;
  questions: QuestionRecord[];
}

interface StoredCategory extends CategoryRecord {
  id: number;
  /** Answered on delete: the 409 body, when questions still use the category. */
  inUse?: { active_question_count: number; templates: { id: number; name: string; slug: string; active_question_count: number }[] };
}

interface TriggerGraphTemplate {
  id: number;
  name: string;
  status_groups: { status_name: string; boards: { id: number; name: string; trigger_id: number; board_status_id: number }[] }[];
}

function initialState() {
  return {
    templates: [] as StoredTemplate[],
    categories: [] as StoredCategory[],
    responses: [] as (ResponseItemRecord & { detail?: Partial<ResponseDetailRecord> })[],
    takenSlugs: [] as string[],
    notificationEmails: [] as string[],
    boards: [] as { id: number; name: string; inactive?: boolean }[],
    statuses: {} as Record<number, { board_status_id: number; name: string; trigger: { survey_template_name: string } | null }[]>,
    graph: [] as TriggerGraphTemplate[],
    nextId: 500,
  };
}

/** The survey templates, categories, responses and triggers the fake back end holds. */
export const surveysBackend = initialState();

export function makeSurveyTemplate(id: number, fields: Partial<StoredTemplate> = {}): StoredTemplate {
  return {
    id,
    name: `Survey ${id}`,
    slug: `survey-${id}`,
    respondent_role: "client",
    is_active: true,
    created: "2026-01-05T10:00:00Z",
    questions: [],
    ...fields,
  };
}

export function makeSurveyResponse(id: number, fields: Partial<ResponseItemRecord> = {}): ResponseItemRecord {
  return {
    id,
    survey_template_id: 1,
    survey_name: "Post-Ticket",
    email: `person${id}@client.test`,
    first_name: "Pat",
    last_name: `Number${id}`,
    ticket_number: 1000 + id,
    company_name: "Northwind",
    overall_score: 4,
    submitted_at: `2026-06-${String(10 + (id % 15)).padStart(2, "0")}T12:00:00Z`,
    ...fields,
  };
}

function responsesPage(url: URL) {
  const query = url.searchParams;
  let rows = [...surveysBackend.responses];
  const role = query.get("respondent_role");
  if (role)
    rows = rows.filter(
      (row) => (surveysBackend.templates.find((t) => t.id === Number(row.survey_template_id))?.respondent_role ?? "client") === role,
    );
  const order = query.get("sort_order") === "asc" ? 1 : -1;
  rows.sort((a, b) => order * (Number(a.id) - Number(b.id)));
  return pageOf(rows, url);
}

export const surveysArea: FakeArea = {
  reset() {
    Object.assign(surveysBackend, initialState());
  },
  handlers(at) {
    const template = (id: unknown) => surveysBackend.templates.find((entry) => String(entry.id) === id);
    const category = (id: unknown) => surveysBackend.categories.find((entry) => String(entry.id) === id);
    const byCategoryId = (questions: { category_id?: number }[]) =>
      questions.map((question, index) => ({
        ...question,
        id: surveysBackend.nextId++ + index,
        category_name: surveysBackend.categories.find((entry) => entry.id === question.category_id)?.name,
      })) as unknown as QuestionRecord[];
    return [
      http.get(at("/surveys/templates/slug-available"), ({ request }) =>
        json({ available: !surveysBackend.takenSlugs.includes(new URL(request.url).searchParams.get("slug") ?? "") }),
      ),
      http.get(at("/surveys/templates/by-slug/:slug"), ({ params }) => {
        const found = surveysBackend.templates.find((entry) => entry.slug === params.slug);
        return found ? json(found) : json({ detail: "Not found" }, 404);
      }),
      http.get(at("/surveys/templates"), ({ request }) => json(pageOf(surveysBackend.templates, new URL(request.url)))),
      http.post(at("/surveys/templates"), async ({ request }) => {
        const body = (await noteBody("/surveys/templates", request)) as StoredTemplate & { questions: { category_id: number }[] };
        const created = makeSurveyTemplate(surveysBackend.nextId++, { ...body, questions: byCategoryId(body.questions) });
        surveysBackend.templates.push(created);
        return json(created, 201);
      }),
      http.patch(at("/surveys/templates/:id"), async ({ request, params }) => {
        const body = (await noteBody(`/surveys/templates/${String(params.id)}`, request)) as Partial<StoredTemplate> & {
          questions?: { category_id: number }[];
        };
        const found = template(params.id);
        if (!found) return json({ detail: "Not found" }, 404);
        Object.assign(found, { ...body, questions: body.questions ? byCategoryId(body.questions) : found.questions });
        return json(found);
      }),
      http.delete(at("/surveys/templates/:id"), ({ params }) => {
        const found = template(params.id);
        if (found) found.is_active = false;
        return json(null, 204);
      }),
      http.post(at("/surveys/templates/:id/restore"), ({ params }) => {
        const found = template(params.id);
        if (found) found.is_active = true;
        return json(found);
      }),
      http.get(at("/surveys/responses/:id"), ({ params }) => {
        const item = surveysBackend.responses.find((entry) => String(entry.id) === params.id);
        if (!item) return json({ detail: "Not found" }, 404);
        const owner = surveysBackend.templates.find((entry) => entry.id === Number(item.survey_template_id));
        const detail: ResponseDetailRecord = {
          ...item,
          answers: [],
          template_snapshot: {
            template_id: owner?.id ?? 1,
            template_name: item.survey_name ?? "",
            template_slug: owner?.slug ?? "",
            respondent_role: owner?.respondent_role ?? "client",
            questions: owner?.questions ?? [],
          },
          ...item.detail,
        };
        return json(detail);
      }),
      http.get(at("/surveys/responses"), ({ request }) => json(responsesPage(new URL(request.url)))),
      http.get(at("/surveys/categories"), ({ request }) => {
        const url = new URL(request.url);
        const all = url.searchParams.get("include_inactive") === "true";
        return json(
          pageOf(
            surveysBackend.categories.filter((entry) => all || entry.is_active),
            url,
          ),
        );
      }),
      http.post(at("/surveys/categories"), async ({ request }) => {
        const body = (await noteBody("/surveys/categories", request)) as { name: string };
        const created: StoredCategory = { id: surveysBackend.nextId++, name: body.name, is_active: true, created: "2026-06-10T12:00:00Z" };
        surveysBackend.categories.push(created);
        return json(created, 201);
      }),
      http.patch(at("/surveys/categories/:id"), async ({ request, params }) => {
        const found = category(params.id);
        Object.assign(found ?? {}, await noteBody(`/surveys/categories/${String(params.id)}`, request));
        return json(found);
      }),
      http.delete(at("/surveys/categories/:id"), ({ params }) => {
        const found = category(params.id);
        if (found?.inUse) return json(found.inUse, 409);
        if (found) found.is_active = false;
        return json(null, 204);
      }),
      http.post(at("/surveys/categories/:id/restore"), ({ params }) => {
        const found = category(params.id);
        if (found) found.is_active = true;
        return json(found);
      }),
      http.get(at("/surveys/company/:id/score"), () => json({ overall: 4.2, by_category: {}, response_count: 3 })),
      http.get(at("/connectwise/board-preferences/available-boards"), () => json(surveysBackend.boards)),
      http.get(at("/surveys/triggers/by-board/:id"), ({ params }) => json({ statuses: surveysBackend.statuses[Number(params.id)] ?? [] })),
      http.get(at("/surveys/triggers/graph"), () => json({ templates: surveysBackend.graph })),
      http.post(at("/surveys/triggers"), async ({ request }) => json(await noteBody("/surveys/triggers", request), 201)),
      http.delete(at("/surveys/triggers/:id"), () => json(null, 204)),
      http.get(at("/surveys/notification-emails"), () => json({ notification_emails: surveysBackend.notificationEmails })),
      http.put(at("/surveys/notification-emails"), async ({ request }) => {
        const body = (await noteBody("/surveys/notification-emails", request)) as { notification_emails: string[] };
        surveysBackend.notificationEmails = body.notification_emails;
        return json(body);
      }),
      http.get(at("/surveys/:slug"), ({ params }) => {
        const found = surveysBackend.templates.find((entry) => entry.slug === params.slug && entry.is_active);
        return found ? json(found) : json({ detail: "Not found" }, 404);
      }),
      http.post(at("/surveys/:slug/submit"), async ({ request, params }) => {
        await noteBody(`/surveys/${String(params.slug)}/submit`, request);
        return json({ id: surveysBackend.nextId++, submitted_at: "2026-06-10T14:30:00Z" }, 201);
      }),
    ];
  },
};
