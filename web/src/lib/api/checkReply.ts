import { safeParse, type $ZodError, type $ZodType } from "zod/v4/core";
import { BadReplyError } from "./badReply";

const MAX_ISSUES = 3;

function describeIssues(error: $ZodError): string {
  const issues = error.issues.slice(0, MAX_ISSUES).map((issue) => {
    const where = issue.path.length > 0 ? issue.path.join(".") : "the body";
    return `${where}: ${issue.message}`;
  });
  const more = error.issues.length - MAX_ISSUES;
  return issues.join("; ") + (more > 0 ? `; and ${more} more` : "");
}

/**
 * The reply of `call` read with `schema`; a body of the wrong shape fails the call with one console line.
 * An empty body (axios hands it over as "") reads as null.
 */
export function parseReply<T>(call: string, schema: $ZodType<T>, body: unknown): T {
  const result = safeParse(schema, body === "" ? null : body);
  if (result.success) return result.data;
  const problem = `the reply has the wrong shape (${describeIssues(result.error)})`;
  console.error(`${call}: ${problem}`);
  throw new BadReplyError(call, problem);
}

/** What names a call: its method and address. */
export interface CallOf {
  config?: { method?: string; url?: string };
}

/** "GET /tickets/7" for a response, as the console line names the call. */
export function callName(response: CallOf): string {
  const { method, url } = response.config ?? {};
  return `${(method ?? "get").toUpperCase()} ${url ?? ""}`;
}

/** Waits for `request` and reads its body with `schema` (see `parseReply`). */
export async function checkedReply<T>(schema: $ZodType<T>, request: Promise<CallOf & { data: unknown }>): Promise<T> {
  const response = await request;
  return parseReply(callName(response), schema, response.data);
}
