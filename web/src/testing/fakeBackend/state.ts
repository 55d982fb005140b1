import type { Company, User } from "@/lib/session/types";
import { tokenExpiringIn } from "../jwt";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "./users";

/**
 * How every read (GET) other than the session's own is answered: "areas" lets each area answer; the others
 * stand in for a back end that answers in a shape no page expects.
 */
export type ReadAnswer = "areas" | "emptyList" | "emptyObject" | "null" | "htmlPage" | "serverError";

/** What the fake back end answers; tests change it and `resetFakeBackend` puts it back. */
export interface FakeBackendState {
  readAnswer: ReadAnswer;
  me: User;
  companies: Company[];
  meStatus: number;
  refreshStatus: number;
  refreshCalls: number;
  logoutStatus: number;
  impersonating: boolean;
  /** Every request seen; `query` is the URL's search string without its "?". */
  requests: { method: string; path: string; query: string; headers: Record<string, string> }[];
  /** JSON bodies the handlers noted, by path. */
  bodies: { path: string; body: unknown }[];
}

function initialState(): FakeBackendState {
  return {
    readAnswer: "areas",
    me: makeUser("ADMIN", ALL_ADMIN_PERMISSIONS),
    companies: [{ id: 1, name: "Northwind", is_primary: true }],
    meStatus: 200,
    refreshStatus: 200,
    refreshCalls: 0,
    logoutStatus: 200,
    impersonating: false,
    requests: [],
    bodies: [],
  };
}

export const fakeBackend: FakeBackendState = initialState();

export function resetCoreState(): void {
  Object.assign(fakeBackend, initialState());
}

/** The query strings of the requests sent to `path`, in order. */
export const queriesTo = (path: string, method = "GET") =>
  fakeBackend.requests.filter((request) => request.path === path && request.method === method).map((request) => request.query);

export const freshAccessToken = () => tokenExpiringIn(3600);

/** Reads a request's JSON body and notes it in `fakeBackend.bodies`. */
export async function noteBody(path: string, request: Request): Promise<unknown> {
  const body = await request.json().catch(() => null);
  fakeBackend.bodies.push({ path, body });
  return body;
}
