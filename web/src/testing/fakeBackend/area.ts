import { HttpResponse, type RequestHandler } from "msw";

/** Turns an API path ("/me") into the pattern the handlers match ("{origin}/api/me"). */
export type ApiPath = (path: string) => string;

/** One area of the fake back end: its handlers and a way to put its state back. */
export interface FakeArea {
  handlers(at: ApiPath): RequestHandler[];
  reset(): void;
}

export const json = (body: unknown, status = 200) => HttpResponse.json(body as never, { status });

/** The page shape the list endpoints answer with (`page`, `page_size` in the query). */
export function pageOf<T>(items: T[], url: URL) {
  const pageNumber = Number(url.searchParams.get("page") ?? 1);
  const size = Number(url.searchParams.get("page_size") ?? 50);
  const slice = items.slice((pageNumber - 1) * size, pageNumber * size);
  return { items: slice, total: items.length, page: pageNumber, total_pages: Math.max(1, Math.ceil(items.length / size)) };
}
