import { z } from "zod/mini";

// The updater service's reply, read once here into where its update work stands. The texts
// matched below are the service's protocol (its replies to CheckForUpdate and GetUpdateStatus);
// nothing else in the app looks at a reply's prose.

const optionalText = z.nullish(z.string());

/** The service's reply record, checked as it enters. */
const serviceReplySchema = z.looseObject({
  success: z.boolean(),
  message: z.string(),
  update_available: z.nullish(z.boolean()),
  update_version: optionalText,
  update_url: optionalText,
  update_signature: optionalText,
  update_body: optionalText,
  update_date: optionalText,
});

export type ServiceReply = z.infer<typeof serviceReplySchema>;

/** The relay answered something that is not a service reply; never worth another try. */
export class UnreadableReply extends Error {}

/** The relay's answer text as a service reply, or UnreadableReply. */
export function readServiceReply(text: string): ServiceReply {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch (error) {
    throw new UnreadableReply(`Invalid reply from updater service: ${error instanceof Error ? error.message : String(error)}`);
  }
  const reply = serviceReplySchema.safeParse(value);
  if (!reply.success)
    throw new UnreadableReply(`Invalid reply from updater service: ${reply.error.issues.map((issue) => issue.message).join("; ")}`);
  return reply.data;
}

export interface AvailableUpdate {
  version: string;
  url?: string;
  signature?: string;
  notes?: string;
}

/** Where the service's update work stands. */
export type UpdateState =
  | { kind: "idle" }
  | { kind: "checking" }
  | { kind: "available"; update: AvailableUpdate }
  | { kind: "downloading" | "verifying" | "installing"; version: string }
  | { kind: "complete"; succeeded: boolean; message: string }
  | { kind: "failed"; message: string }
  // Any other successful reply, such as the debug pipe's echo.
  | { kind: "other"; message: string };

export interface UpdateStatus {
  state: UpdateState;
  /** The service's own words for it, as shown while an installation runs. */
  details: string;
}

// The service's fixed texts: its messages for a status without words of its own, and the
// start of its report of a completed or failed installation ("Status: Error - {message} (as of {time})").
const IDLE = "No active update process";
const CHECKING = ["Checking for updates", "Update check started in background"];
const IN_PROGRESS = [
  ["Downloading update v", "downloading"],
  ["Verifying update v", "verifying"],
  ["Installing update v", "installing"],
] as const;
const INSTALLED = "Update installed successfully";
const COMPLETE_REPORT = "Status: Complete - ";
const ERROR_REPORT = "Status: Error - ";

function stateOf(reply: ServiceReply): UpdateState {
  const { message } = reply;
  if (reply.update_available === true && reply.update_version) {
    return {
      kind: "available",
      update: {
        version: reply.update_version,
        url: reply.update_url ?? undefined,
        signature: reply.update_signature ?? undefined,
        notes: reply.update_body ?? undefined,
      },
    };
  }
  const report = reply.update_body ?? "";
  if (report.startsWith(COMPLETE_REPORT)) return { kind: "complete", succeeded: reply.success, message };
  if (!reply.success || report.startsWith(ERROR_REPORT)) return { kind: "failed", message };
  if (message === IDLE) return { kind: "idle" };
  if (CHECKING.includes(message)) return { kind: "checking" };
  for (const [prefix, kind] of IN_PROGRESS) {
    if (message.startsWith(prefix)) return { kind, version: reply.update_version ?? message.slice(prefix.length) };
  }
  if (message === INSTALLED) return { kind: "complete", succeeded: true, message };
  return { kind: "other", message };
}

/** A reply to CheckForUpdate or GetUpdateStatus, read as a status. */
export function updateStatusOf(reply: ServiceReply): UpdateStatus {
  return { state: stateOf(reply), details: reply.update_body ?? reply.message };
}

/** A status that stands for a failure the relay or the service reported in words. */
export const failedStatus = (message: string): UpdateStatus => ({ state: { kind: "failed", message }, details: message });
