import { appSettingsDefaults } from "@/lib/settings";

export const STAFF = ["ADMIN", "MEMBER_ADMIN", "MEMBER"];
export const CONTACT_PICKERS = [...STAFF, "CLIENT_ADMIN"];

export type CreatedTicketView = { kind: "psa"; link: string } | { kind: "company" } | { kind: "mine" };

/** Where "View Ticket" leads, decided by the contact chosen at that moment. */
export function createdTicketView(role: string | undefined, actedForContact: boolean, link: string | null | undefined): CreatedTicketView {
  if (actedForContact && role && STAFF.includes(role) && link) return { kind: "psa", link };
  if (actedForContact && role === "CLIENT_ADMIN") return { kind: "company" };
  return { kind: "mine" };
}

export const FAILURE_LIMIT = 3;

/** The error dialog's texts by the number of consecutive failures. */
export function errorDialogText(failures: number) {
  const phone = appSettingsDefaults.supportPhone;
  return failures < FAILURE_LIMIT
    ? {
        title: "Oops! Something went wrong.",
        lines: ["We're having trouble creating your ticket.", `Please try again or contact support at ${phone}.`],
        canRetry: true,
      }
    : {
        title: "Unable to Submit Request",
        lines: ["We've had trouble creating your ticket after multiple attempts.", `Please contact support directly at ${phone}.`],
        canRetry: false,
      };
}

export const WORKFLOW_SCOPES = [
  { label: "Just Me", hint: "Only affects me", workflow: "Individual" },
  { label: "Dept/Group", hint: "Multiple people affected", workflow: "Department" },
  { label: "Everyone", hint: "Affects entire company", workflow: "Company-Wide" },
] as const;

/** The scope chip's text for a workflow value. */
export function scopeLabel(workflow: string): string {
  return WORKFLOW_SCOPES.find((scope) => scope.workflow === workflow)?.label ?? workflow;
}
