import type { AxiosResponse } from "axios";
import { apiUrl } from "./apiUrl";
import { BadReplyError } from "./badReply";
import { callName, type CallOf } from "./checkReply";

const JSON_REPLY_TYPES = [undefined, "", "json"];
const PAGE_START = /^\s*<(!doctype\s+html|html|head|body)[\s>]/i;

/** Whether a reply that should be JSON is a web page (a proxy, a captive portal, or the wrong address). */
export function isWebPageReply(response: Pick<AxiosResponse, "config" | "headers" | "data">): boolean {
  if (!JSON_REPLY_TYPES.includes(response.config.responseType)) return false;
  const type = String(response.headers?.["content-type"] ?? "");
  if (type.includes("text/html")) return true;
  return typeof response.data === "string" && PAGE_START.test(response.data);
}

/** Logs what happened; a page that came as a success names the API address, the likely culprit. */
export function logWebPageReply(response: CallOf & { status: number }): string {
  const succeeded = response.status >= 200 && response.status < 300;
  const problem =
    `the server answered with a web page (status ${response.status}) where JSON was due` +
    (succeeded ? `, so the API address (${apiUrl}) is likely wrong` : "");
  console.error(`${callName(response)}: ${problem}`);
  return problem;
}

/** The failure a successful-looking web page turns into. */
export function webPageFailure(response: CallOf & { status: number }): BadReplyError {
  return new BadReplyError(callName(response), logWebPageReply(response));
}
