import { parseReply } from "@/lib/api/checkReply";
import { restrictionsReply, statusListReply } from "./connectwiseReplies";
import type { CompanyRestriction, NewRestriction, StatusPreference } from "./boardPreferenceTypes";

/**
 * The ticket area's operations these tabs use (board statuses and company restrictions). The ticket
 * area owns them; the page receives them so that it never builds those requests itself.
 */
export interface PsaOperations {
  getBoardStatusPreferences(boardId: number): Promise<unknown>;
  getRestrictedCompanies(): Promise<unknown>;
  addRestrictedCompany(body: NewRestriction): Promise<unknown>;
  removeRestrictedCompany(id: number): Promise<unknown>;
}

// An answer that is no list reads as none; a list's entries must fit.
export const asStatusList = (answer: unknown): StatusPreference[] =>
  parseReply("GET /connectwise/board-status-preferences", statusListReply, Array.isArray(answer) ? answer : []);
export const asRestrictions = (answer: unknown): CompanyRestriction[] =>
  parseReply("GET /connectwise/restricted-companies", restrictionsReply, Array.isArray(answer) ? answer : []);
