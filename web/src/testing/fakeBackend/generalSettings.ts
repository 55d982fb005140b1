import { http } from "msw";
import { json, pageOf, type FakeArea } from "./area";
import { noteBody } from "./state";

interface FakeTemplate {
  id: number;
  name: string;
  title: string;
  message: string;
  type: string;
  priority: string;
  created_by?: string;
  created?: string;
}

/** Business hours, holidays and notification templates as the fake back end holds them. */
export const generalSettingsBackend = {
  workHours: [] as { id: number; day_of_week: number; start_time: string; end_time: string }[],
  holidays: [] as { id: number; name: string; date: string }[],
  templates: [] as FakeTemplate[],
};

export const makeTemplate = (id: number, name: string): FakeTemplate => ({
  id,
  name,
  title: `${name} title`,
  message: `${name} message`,
  type: "info",
  priority: "normal",
  created_by: "Avery Stone",
  created: "2026-11-02T09:00:00Z",
});

export const generalSettingsArea: FakeArea = {
  reset() {
    Object.assign(generalSettingsBackend, { workHours: [], holidays: [], templates: [] });
  },
  handlers(at) {
    const templates = () => generalSettingsBackend.templates;
    return [
      http.get(at("/settings"), () => json({ work_hours: generalSettingsBackend.workHours, holidays: generalSettingsBackend.holidays })),
      http.get(at("/notifications/templates"), ({ request }) => {
        const url = new URL(request.url);
        const search = (url.searchParams.get("search") ?? "").toLowerCase();
        return json(
          pageOf(
            templates().filter((template) => template.name.toLowerCase().includes(search)),
            url,
          ),
        );
      }),
      http.post(at("/notifications/templates"), async ({ request }) => {
        const body = (await noteBody("/notifications/templates", request)) as FakeTemplate;
        templates().push({ ...body, id: templates().length + 100 });
        return json({ success: true, message: "Template created successfully" });
      }),
      http.put(at("/notifications/templates/:id"), async ({ params, request }) => {
        const body = (await noteBody(`/notifications/templates/${String(params.id)}`, request)) as FakeTemplate;
        generalSettingsBackend.templates = templates().map((template) =>
          String(template.id) === params.id ? { ...template, ...body } : template,
        );
        return json({ success: true, message: "Template updated successfully" });
      }),
      http.delete(at("/notifications/templates/:id"), ({ params }) => {
        generalSettingsBackend.templates = templates().filter((template) => String(template.id) !== params.id);
        return json({ success: true, message: "Template deleted successfully" });
      }),
    ];
  },
};
