import { replyText } from "@/lib/api/replyText";
import { httpStatus } from "@/lib/api/conventions";
import type { BulkAction } from "./boardTypes";

export const counted = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;

export function bulkSummary(boards: number, companies: number): string {
  if (boards > 0 && companies > 0)
    return `Actions will apply to ${counted(boards, "board", "boards")} and exclude ${counted(companies, "company", "companies")}`;
  if (boards > 0) return `Actions will apply to ${counted(boards, "board", "boards")} across all companies`;
  return "Select boards to perform actions";
}

export const elapsedText = (seconds: number) => `(Running for ${Math.floor(seconds / 60)}m ${Math.floor(seconds % 60)}s)`;

export function queuedText(action: BulkAction, boards: number, excluded: number): string {
  const tail = excluded > 0 ? ` (${excluded} companies excluded)` : "";
  return `Successfully queued ${action} operation for ${counted(boards, "board", "boards")}${tail}`;
}

/** The answer's own error first, then what the status says, then the action's fall-back. */
export function bulkFailureText(error: unknown, action: BulkAction): string {
  const own = replyText(error, "", ["error"]);
  if (own) return own;
  const status = httpStatus(error);
  if (status === 403) return "You do not have permission to perform this action";
  if (status !== undefined && status >= 500) return "Server error occurred. Please try again later.";
  return `Failed to ${action} selected boards`;
}

export function defaultBoardFailureText(error: unknown): string {
  const own = replyText(error, "", ["error"]);
  if (own) return own;
  return httpStatus(error) === 403 ? "You do not have permission to perform this action" : "Failed to update default board";
}

/** What the page knows of the back end's bulk job between status checks. */
export interface JobTrack {
  /** Shown as running: the server said so, or a request to start one is under way. */
  running: boolean;
  /** The server itself reported this job running; only then can it be seen to finish. */
  seenRunning: boolean;
}

export const IDLE_JOB: JobTrack = { running: false, seenRunning: false };

export function observeJobStatus(
  track: JobTrack,
  serverRunning: boolean,
  starting: boolean,
): { track: JobTrack; completed: boolean; poll: boolean } {
  if (serverRunning) return { track: { running: true, seenRunning: true }, completed: false, poll: true };
  if (track.seenRunning) return { track: IDLE_JOB, completed: true, poll: false };
  // Not yet started on the server: the local mark holds while the start request is under way.
  if (starting) return { track, completed: false, poll: true };
  return { track: IDLE_JOB, completed: false, poll: false };
}

export function defaultSelectionText(allMatching: boolean, selected: number, total: number): string {
  if (allMatching) return `All ${counted(total, "company", "companies")} selected`;
  return `${counted(selected, "company", "companies")} selected`;
}
