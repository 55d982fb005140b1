import { http, HttpResponse } from "msw";
import { vi } from "vitest";
import { apiUrl } from "@/lib/api/apiUrl";
import { server } from "./server";

/** What a captive portal or a wrong API address serves where JSON was due. */
export const WEB_PAGE = "<!doctype html><html><head><title>Welcome</title></head><body>Welcome</body></html>";

/** The paged-list shape, the answer a list call gets from a back end that has nothing to say. */
export const EMPTY_PAGE = { items: [], total: 0, page: 1, total_pages: 0 };

type Method = "get" | "post" | "put" | "patch" | "delete";

/** Makes the fake back end answer `path` with `body` (a web page when it is WEB_PAGE), status 200. */
export function answerWith(path: string, body: unknown, method: Method = "get"): void {
  server.use(
    http[method](`${apiUrl}/api${path}`, () =>
      body === WEB_PAGE ? new HttpResponse(WEB_PAGE, { headers: { "content-type": "text/html" } }) : HttpResponse.json(body as never),
    ),
  );
}

/** Silences the console lines failed calls write, and gives them to the test. */
export const consoleLines = () => vi.spyOn(console, "error").mockImplementation(() => undefined);
