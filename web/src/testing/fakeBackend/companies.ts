import { http } from "msw";
import { json, type FakeArea } from "./area";

export interface FakeCompany {
  id: number;
  name: string;
}

function initialState() {
  return { companies: [] as FakeCompany[], queries: [] as string[] };
}

/** Customer companies; tests set the list. */
export const companiesBackend = initialState();

function sorted(rows: FakeCompany[], by: string | null, order: string | null): FakeCompany[] {
  const key = (by === "name" ? "name" : "id") as keyof FakeCompany;
  const direction = order === "asc" ? 1 : -1;
  return [...rows].sort((a, b) => (a[key] < b[key] ? -direction : a[key] > b[key] ? direction : 0));
}

export const companiesArea: FakeArea = {
  reset() {
    Object.assign(companiesBackend, initialState());
  },
  handlers(at) {
    return [
      http.get(at("/companies"), ({ request }) => {
        const url = new URL(request.url);
        companiesBackend.queries.push(url.searchParams.toString());
        const search = (url.searchParams.get("search") ?? "").toLowerCase();
        const size = Number(url.searchParams.get("page_size") ?? 20);
        const page = Number(url.searchParams.get("page") ?? 1);
        const rows = sorted(
          companiesBackend.companies.filter((company) => company.name.toLowerCase().includes(search)),
          url.searchParams.get("sort_by"),
          url.searchParams.get("sort_order"),
        );
        return json({
          items: rows.slice((page - 1) * size, page * size),
          total: rows.length,
          page,
          total_pages: Math.ceil(rows.length / size),
        });
      }),
    ];
  },
};
